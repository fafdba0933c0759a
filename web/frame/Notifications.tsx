import { useAppStore } from '../store';
import { BellIcon, timeAgo } from '../widgets';

const SHOWN = 6;

export function NotificationsButton({ open, onToggle }: { open: boolean; onToggle: () => void }) {
  const unread = useAppStore((s) => s.notifications.filter((n) => !n.read).length);
  const markNotificationsRead = useAppStore((s) => s.markNotificationsRead);

  const toggle = () => {
    // Opening marks every notification read, not only the few the panel shows.
    if (!open) markNotificationsRead();
    onToggle();
  };

  return (
    <button
      type="button"
      className={`zf-iconbutton${open ? ' is-open' : ''}`}
      aria-label="Notifications"
      aria-expanded={open}
      onClick={toggle}
    >
      <BellIcon size={18} />
      {unread > 0 ? (
        <span className="zf-badge" data-testid="notifications-badge">
          {unread > 99 ? '99+' : unread}
        </span>
      ) : null}
    </button>
  );
}

export function NotificationsPanel({ className }: { className?: string }) {
  const notifications = useAppStore((s) => s.notifications);
  const shown = notifications.slice(0, SHOWN);
  return (
    <div
      className={`zf-popover zf-notifications${className ? ` ${className}` : ''}`}
      role="region"
      aria-label="Notifications list"
    >
      <div className="zf-popover__title">Notifications</div>
      {shown.length === 0 ? (
        <p className="zf-notifications__empty">Nothing yet.</p>
      ) : (
        <ul className="zf-notifications__list">
          {shown.map((n) => (
            <li key={n.id} className="zf-notifications__item">
              <span className="zf-notifications__text">{n.text}</span>
              <span className="zf-notifications__time">{timeAgo(n.at)}</span>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
