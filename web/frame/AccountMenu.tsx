import { Link } from 'react-router-dom';
import { useAppStore } from '../store';
import { logOut } from './logOut';
import { accountInitial, userView } from './userView';

function capitalise(word: string): string {
  return word.charAt(0).toUpperCase() + word.slice(1);
}

export function AccountButton({ open, onToggle }: { open: boolean; onToggle: () => void }) {
  const me = useAppStore((s) => s.me);
  return (
    <button
      type="button"
      className={`zf-account-button${open ? ' is-open' : ''}`}
      aria-label="Account"
      aria-expanded={open}
      onClick={onToggle}
    >
      {accountInitial(me)}
    </button>
  );
}

export function AccountMenu({ onNavigate, className }: { onNavigate: () => void; className?: string }) {
  const me = useAppStore((s) => s.me);
  const { name, email, hasOrg, orgName, orgRole } = userView(me);

  return (
    <div className={`zf-popover zf-account${className ? ` ${className}` : ''}`} role="region" aria-label="Account menu">
      <div className="zf-account__who">
        <div className="zf-account__name">{name || email || 'Not signed in'}</div>
        {/* The e-mail gets its own line only when the name line is not already it. */}
        {email && name ? <div className="zf-account__email">{email}</div> : null}
      </div>
      {me && hasOrg ? (
        <div className="zf-account__org">
          <span className="zf-account__dot" aria-hidden="true" />
          <span className="zf-account__orgname">{orgName || 'Workspace'}</span>
          {orgRole ? <span className="zf-account__role">{capitalise(orgRole)}</span> : null}
        </div>
      ) : null}
      <div className="zf-account__actions">
        <Link to="/team" className="zf-account__link" onClick={onNavigate}>
          Team &amp; workspace
        </Link>
        <button type="button" className="zf-account__logout" onClick={() => void logOut()}>
          Log out
        </button>
      </div>
    </div>
  );
}
