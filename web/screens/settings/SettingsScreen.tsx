import { useSearchParams } from 'react-router-dom';
import { useAppStore } from '../../store';
import { PanelSkeleton } from '../../widgets';
import { AccountPanel } from './AccountPanel';
import { RolesPanel } from './RolesPanel';
import { TeamPanel } from './TeamPanel';
import { openTab, tabLabels, visibleTabs, type SettingsTab } from './settingsTabs';
import './settings.css';

export default function SettingsScreen() {
  const [params, setParams] = useSearchParams();
  const me = useAppStore((s) => s.me);
  const hydrated = useAppStore((s) => s.hydrated);
  const shown = visibleTabs(me);
  const open = openTab(params.get('tab'), shown);

  // Exactly `tab` and nothing else, as a new history entry, so Back returns to
  // the tab before.
  const choose = (tab: SettingsTab) => setParams({ tab });

  return (
    <div className="settings-page">
      <header className="settings-header">
        <h1 className="settings-title">Settings</h1>
        <div className="settings-tabs" role="tablist" aria-label="Settings sections">
          {shown.map((tab) => (
            <button
              key={tab}
              type="button"
              role="tab"
              aria-selected={tab === open}
              className={`settings-tab${tab === open ? ' is-open' : ''}`}
              onClick={() => choose(tab)}
            >
              {tabLabels[tab]}
            </button>
          ))}
        </div>
      </header>
      <section className="settings-body" role="tabpanel" aria-label={open ? tabLabels[open] : undefined}>
        {open === 'team' && <TeamPanel embedded />}
        {/* Before the first user check every tab shows, as for nobody signed in;
            the roles list waits for that check so a member never glimpses it. */}
        {open === 'roles' && (hydrated ? <RolesPanel /> : <PanelSkeleton panels={3} />)}
        {open === 'account' && <AccountPanel />}
      </section>
    </div>
  );
}
