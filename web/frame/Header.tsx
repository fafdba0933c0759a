import { useState } from 'react';
import { useAppStore } from '../store';
import { useMemoryCounts } from './useMemoryCounts';
import { NotificationsPanel, NotificationsButton } from './Notifications';
import { AccountButton, AccountMenu } from './AccountMenu';

type Panel = 'notifications' | 'account';

/** "1 recent agent pull", "0 recent agent pulls": singular only for exactly one. */
export function pullsLabel(count: number): string {
  return count === 1 ? 'recent agent pull' : 'recent agent pulls';
}

export function Header() {
  const live = useAppStore((s) => s.live);
  const pullCount = useAppStore((s) => s.pulls.length);
  const { approved, inReview } = useMemoryCounts();
  // The two panels open and close independently: each closes only through its
  // own button (the menu also through its link), and the account button also
  // closes the notifications panel. Whichever opened last is drawn on top.
  const [notificationsOpen, setNotificationsOpen] = useState(false);
  const [accountOpen, setAccountOpen] = useState(false);
  const [front, setFront] = useState<Panel>('account');
  const modeText = live ? 'Live · real memory' : 'Demo data';

  const toggleNotifications = () => {
    if (!notificationsOpen) setFront('notifications');
    setNotificationsOpen(!notificationsOpen);
  };
  const toggleAccount = () => {
    if (!accountOpen) setFront('account');
    setAccountOpen(!accountOpen);
    setNotificationsOpen(false);
  };
  const onTop = (panel: Panel) => (front === panel ? 'is-front' : undefined);

  return (
    <header className="zf-header">
      <div className="zf-counters" role="group" aria-label="Memory at a glance">
        <Counter value={approved} label="approved" />
        <Counter value={inReview} label="in review" />
        <Counter value={pullCount} label={pullsLabel(pullCount)} className="zf-counter--wide" />
      </div>

      <div className="zf-header__right">
        <span className={`zf-mode${live ? ' zf-mode--live' : ''}`} title={modeText}>
          <span className="zf-mode__dot" aria-hidden="true" />
          <span className="zf-mode__text">{modeText}</span>
        </span>
        <div className="zf-popover-anchor">
          <NotificationsButton open={notificationsOpen} onToggle={toggleNotifications} />
          {notificationsOpen ? <NotificationsPanel className={onTop('notifications')} /> : null}
        </div>
        <div className="zf-popover-anchor">
          <AccountButton open={accountOpen} onToggle={toggleAccount} />
          {accountOpen ? <AccountMenu className={onTop('account')} onNavigate={() => setAccountOpen(false)} /> : null}
        </div>
      </div>
    </header>
  );
}

function Counter({ value, label, className }: { value: number; label: string; className?: string }) {
  return (
    <span className={`zf-counter${className ? ` ${className}` : ''}`}>
      <strong className="zf-counter__value">{value.toLocaleString('en-US')}</strong> {label}
    </span>
  );
}
