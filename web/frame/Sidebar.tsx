import { Link, NavLink } from 'react-router-dom';
import { useAppStore } from '../store';
import { sidebarEntries } from './navEntries';
import { useMemoryCounts } from './useMemoryCounts';
import { logOut } from './logOut';
import { userView } from './userView';

export function Sidebar() {
  const orgName = useAppStore((s) => userView(s.me).orgName);
  const live = useAppStore((s) => s.live);
  const resetDemo = useAppStore((s) => s.resetDemo);
  const { inReview } = useMemoryCounts();

  return (
    <aside className="zf-sidebar">
      <Link to="/settings" className="zf-brand">
        <img className="zf-brand__logo" src="/zarn-heart-logo.png" width={28} height={28} alt="" />
        <span className="zf-brand__text">
          <span className="zf-brand__name">Zarn AI</span>
          <span className="zf-brand__org">{orgName || 'Demo workspace'}</span>
        </span>
      </Link>

      <nav className="zf-nav" aria-label="Main">
        {sidebarEntries.map((entry) => (
          // NavLink matches by path segment, so /rooms/x highlights Rooms but /roomsx does not.
          <NavLink key={entry.to} to={entry.to} className={({ isActive }) => `zf-nav__item${isActive ? ' is-active' : ''}`}>
            <span className="zf-nav__label">{entry.label}</span>
            {entry.to === '/memories' && inReview > 0 ? (
              <span className="zf-nav__badge" aria-label={`${inReview} in review`}>
                {inReview}
              </span>
            ) : null}
          </NavLink>
        ))}
      </nav>

      <div className="zf-sidebar__foot">
        {!live ? (
          <button
            type="button"
            className="zf-linkbutton"
            title="Restore the demo dataset (demo mode only)"
            onClick={() => resetDemo()}
          >
            Reset demo data
          </button>
        ) : null}
        <button type="button" className="zf-sidebar__logout" onClick={() => void logOut()}>
          Log out
        </button>
      </div>
    </aside>
  );
}
