import { useState, type FormEvent } from 'react';
import { Link, useLocation, useNavigate } from 'react-router-dom';
import { apiLogin } from '../../api';
import { useAppStore } from '../../store';
import { AuthError, AuthPage } from './AuthPage';
import { WorkEmailField } from './WorkEmailField';
import { WaitlistLink } from './WaitlistLink';
import { hydrateQuietly, pathAfterLogin, readFrom } from './authRules';
import { useSubmission } from './useSubmission';

export default function LoginScreen() {
  const navigate = useNavigate();
  const location = useLocation();
  const hydrate = useAppStore((s) => s.hydrate);
  const [email, setEmail] = useState('');
  const [password, setPassword] = useState('');
  const { busy, error, submit } = useSubmission('Login failed.');

  const canSubmit = !busy && email.trim() !== '' && password !== '';

  async function signIn(event: FormEvent) {
    event.preventDefault();
    if (!canSubmit) return;
    await submit(async () => {
      const user = await apiLogin(email.trim(), password);
      await hydrateQuietly(hydrate);
      navigate(pathAfterLogin(user, readFrom(location.state)), { replace: true });
    });
  }

  return (
    <AuthPage heading="Welcome back" line="Log in to your company brain.">
      <form className="auth-form" onSubmit={signIn} noValidate>
        <WorkEmailField value={email} onChange={setEmail} />
        <input
          className="auth-field"
          type="password"
          autoComplete="current-password"
          placeholder="Password"
          aria-label="Password"
          value={password}
          onChange={(e) => setPassword(e.target.value)}
        />
        <AuthError text={error} />
        <button className="auth-button" type="submit" disabled={!canSubmit}>
          {busy ? 'Logging in…' : 'Log in'}
        </button>
        <p className="auth-aside">
          <Link className="auth-link" to="/forgot">
            Forgot password?
          </Link>
        </p>
      </form>
      <p className="auth-note">
        Zarn is invite-only right now. Have an invite link? It signs you up directly.
        <br />
        No invite yet? <WaitlistLink />
      </p>
    </AuthPage>
  );
}
