import { useState } from 'react';
import { useAppStore } from '../store';
import { useMemoryCounts } from './useMemoryCounts';
import { NotificationsPanel, NotificationsButton } from './Notifications';
import { AccountButton, AccountMenu } from './AccountMenu';

type OpenPanel = 'none' | 'notifications' | 'account';

export function Header() {
  const live = useAppStore((s) => s.live);
  const pullCount = useAppStore((s) => s.pulls.length);
  const { approved, inReview } = useMemoryCounts();
  const [open, setOpen] = useState<OpenPanel>('none');
  const modeText = live ? 'Live · real memory' : 'Demo data';

  return (
    <header className="zf-header">
      <div className="zf-counters" role="group" aria-label="Memory at a glance">
        <Counter value={approved} label="approved" />
        <Counter value={inReview} label="in review" />
        <Counter value={pullCount} label="recent agent pulls" className="zf-counter--wide" />
      </div>

      <div className="zf-header__right">
        <span className={`zf-mode${live ? ' zf-mode--live' : ''}`} title={modeText}>
          <span className="zf-mode__dot" aria-hidden="true" />
          <span className="zf-mode__text">{modeText}</span>
        </span>
        <div className="zf-popover-anchor">
          <NotificationsButton
            open={open === 'notifications'}
            onToggle={() => setOpen((o) => (o === 'notifications' ? 'none' : 'notifications'))}
          />
          {open === 'notifications' ? <NotificationsPanel /> : null}
        </div>
        <div className="zf-popover-anchor">
          <AccountButton
            open={open === 'account'}
            onToggle={() => setOpen((o) => (o === 'account' ? 'none' : 'account'))}
          />
          {open === 'account' ? <AccountMenu onNavigate={() => setOpen('none')} /> : null}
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
