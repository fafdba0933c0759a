import { useEffect, useRef, useState, type FormEvent } from 'react';
import { apiChangePassword, apiLogout } from '../../api';
import { useAppStore } from '../../store';
import { SkeletonBar } from '../../widgets';
import { LOGOUT_DELAY_MS, passwordChangeProblem } from './accountRules';
import { errorText } from './messages';

/** Signs out and starts the client afresh at /login, whatever the log-out answered. */
function logOutToLogin() {
  Promise.resolve()
    .then(() => apiLogout())
    .catch(() => undefined)
    .finally(() => window.location.assign('/login'));
}

export function AccountPanel() {
  const email = useAppStore((s) => s.me?.email);
  const hydrated = useAppStore((s) => s.hydrated);
  const [current, setCurrent] = useState('');
  const [next, setNext] = useState('');
  const [repeat, setRepeat] = useState('');
  const [error, setError] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const [done, setDone] = useState(false);
  const inFlight = useRef(false);
  const logoutTimer = useRef<number | undefined>(undefined);

  // The timer stops with the panel, but the promised log-out does not: leaving
  // the page within the pause signs out at once instead of never.
  useEffect(
    () => () => {
      if (logoutTimer.current === undefined) return;
      window.clearTimeout(logoutTimer.current);
      logOutToLogin();
    },
    [],
  );

  const canSubmit = !busy && current !== '' && next !== '' && repeat !== '';

  async function changePassword(event: FormEvent) {
    event.preventDefault();
    if (inFlight.current || !canSubmit) return;
    setError(null);
    const problem = passwordChangeProblem(next, repeat);
    if (problem) {
      setError(problem);
      return;
    }
    inFlight.current = true;
    setBusy(true);
    try {
      await apiChangePassword(current, next);
      setDone(true);
      // Every session ends with the change; give the person time to read why.
      logoutTimer.current = window.setTimeout(() => {
        logoutTimer.current = undefined;
        logOutToLogin();
      }, LOGOUT_DELAY_MS);
    } catch (failure) {
      setError(errorText(failure, 'Could not change the password.'));
      setBusy(false);
    } finally {
      inFlight.current = false;
    }
  }

  return (
    <div className="settings-stack">
      <div className="account-identity">
        <div className="settings-caption">Signed in as</div>
        <div className="account-email">
          {typeof email === 'string' && email !== '' ? email : hydrated ? '—' : <SkeletonBar width={180} height={16} />}
        </div>
      </div>
      <div className="panel settings-panel">
        <h2 className="settings-panel-title">Change password</h2>
        <p className="settings-muted">At least 8 characters. Changing it signs you out on every device.</p>
        {done ? (
          <p className="settings-success" role="status">
            Password updated. Taking you to log in with the new one…
          </p>
        ) : (
          <form className="account-form" onSubmit={changePassword} noValidate>
            {error && (
              <p className="settings-error" role="alert">
                {error}
              </p>
            )}
            <PasswordField label="Current password" autoComplete="current-password" value={current} onChange={setCurrent} />
            <PasswordField label="New password" autoComplete="new-password" value={next} onChange={setNext} />
            <PasswordField label="Repeat new password" autoComplete="new-password" value={repeat} onChange={setRepeat} />
            <div className="settings-actions">
              <button className="btn-primary" type="submit" disabled={!canSubmit}>
                {busy ? 'Changing…' : 'Change password'}
              </button>
            </div>
          </form>
        )}
      </div>
      <p className="settings-footnote">
        Forgot the current one? Log out and use "Forgot password?" on the login page; a reset link goes to your email.
      </p>
    </div>
  );
}

function PasswordField(props: {
  label: string;
  autoComplete: 'current-password' | 'new-password';
  value: string;
  onChange: (value: string) => void;
}) {
  return (
    <label className="settings-field-label">
      {props.label}
      <input
        className="settings-input"
        type="password"
        autoComplete={props.autoComplete}
        value={props.value}
        onChange={(e) => props.onChange(e.target.value)}
      />
    </label>
  );
}
