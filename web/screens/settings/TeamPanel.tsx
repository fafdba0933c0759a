import { useCallback, useMemo, useState } from 'react';
import { apiGetOrg, apiInviteTeammate, apiRenameOrg, apiRevokeTeamInvite } from '../../api';
import { useAppStore, cachedQuery } from '../../store';
import { hasCap } from '../../frame/hasCap';
import { PanelSkeleton } from '../../widgets';
import { InvitePanel } from './InvitePanel';
import { MembersPanel } from './MembersPanel';
import { PendingInvitesPanel } from './PendingInvitesPanel';
import { WorkspacePanel } from './WorkspacePanel';
import { errorText } from './messages';
import { readOrg } from './orgView';
import { useTeamAction } from './useTeamAction';
import './team.css';

const INTRO = 'One workspace, one governed memory. Everyone here reads from the same brain.';

function DemoNotice({ embedded }: { embedded: boolean }) {
  const text = 'The backend is not running, so team management is unavailable in demo mode.';
  if (embedded) return <p className="settings-muted">{text}</p>;
  return (
    <div className="team-demo">
      <img src="/icons/team.png" alt="" width={48} height={48} />
      <h1 className="team-heading">Team</h1>
      <p className="settings-muted">{text}</p>
    </div>
  );
}

/**
 * The shared "org" loader, keeping the words of the last failed load: the
 * cache itself swallows failures, and without them a refused or unreachable
 * service would leave the skeleton up for good.
 */
function useOrgRecord(live: boolean) {
  const [loadError, setLoadError] = useState<string | null>(null);
  const load = useCallback(async () => {
    // A retry shows the skeleton again, so the person sees it is being tried.
    setLoadError(null);
    try {
      return await apiGetOrg();
    } catch (failure) {
      setLoadError(errorText(failure, 'Could not load the workspace.'));
      throw failure;
    }
  }, []);
  // Nothing to load in demo mode.
  const { data, refresh } = cachedQuery(live ? 'org' : null, load);
  const org = useMemo(() => (data === undefined || data === null ? null : readOrg(data)), [data]);
  return { org, loadError, refresh };
}

/** Workspace, invitations and members. Needs the live service. */
export function TeamPanel({ embedded = false }: { embedded?: boolean }) {
  const live = useAppStore((s) => s.live);
  const hydrated = useAppStore((s) => s.hydrated);
  const me = useAppStore((s) => s.me);
  const { org, loadError, refresh } = useOrgRecord(live);
  const { run, isBusy, error } = useTeamAction(refresh);

  // Until the first user check has settled the mode is not known yet; showing
  // the demo notice meanwhile would flash it at every signed-in visit.
  if (!hydrated) return <PanelSkeleton panels={3} />;
  if (!live) return <DemoNotice embedded={embedded} />;

  return (
    <div className={`settings-stack${embedded ? '' : ' team-standalone'}`}>
      {!embedded && <h1 className="team-heading">Team</h1>}
      <p className="settings-muted">{INTRO}</p>
      {error && (
        <p className="settings-error" role="alert">
          {error}
        </p>
      )}
      {org === null ? (
        loadError === null ? (
          <PanelSkeleton panels={3} />
        ) : (
          <div className="settings-error team-load-error" role="alert">
            <span>{loadError}</span>
            <button className="settings-button" type="button" onClick={() => void refresh()}>
              Try again
            </button>
          </div>
        )
      ) : (
        <>
          <WorkspacePanel
            name={org.name}
            yourRole={org.yourRole}
            canRename={hasCap(me, 'team.manage')}
            renaming={isBusy('rename')}
            onRename={(name) => run('rename', () => apiRenameOrg(name))}
          />
          {hasCap(me, 'team.invite') && (
            <InvitePanel
              yourRole={org.yourRole}
              inviting={isBusy('invite')}
              onInvite={(email, role) => run('invite', () => apiInviteTeammate(email, role))}
            />
          )}
          <PendingInvitesPanel
            invites={org.invites}
            canManage={hasCap(me, 'team.manage')}
            isBusy={isBusy}
            onRevoke={(id) => run(id, () => apiRevokeTeamInvite(id))}
          />
          <MembersPanel org={org} me={me} isBusy={isBusy} run={run} />
        </>
      )}
    </div>
  );
}
