import { useRef, useState, type FormEvent } from 'react';
import { Link, useNavigate, useSearchParams } from 'react-router-dom';
import { apiReset } from '../../api';
import { AuthError, AuthPage } from './AuthPage';
import { errorText, isLongEnough } from './authRules';

function ResetForm({ token }: { token: string }) {
  const navigate = useNavigate();
  const [password, setPassword] = useState('');
  const [repeat, setRepeat] = useState('');
  const [error, setError] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const inFlight = useRef(false);

  const canSubmit = !busy && isLongEnough(password);

  async function setNewPassword(event: FormEvent) {
    event.preventDefault();
    if (inFlight.current || !canSubmit) return;
    if (password !== repeat) {
      setError('Passwords do not match.');
      return;
    }
    inFlight.current = true;
    setBusy(true);
    setError(null);
    try {
      await apiReset(token, password);
      navigate('/login', { replace: true });
    } catch (failure) {
      setError(errorText(failure, 'Reset failed.'));
    } finally {
      inFlight.current = false;
      setBusy(false);
    }
  }

  return (
    <form className="auth-form" onSubmit={setNewPassword} noValidate>
      <input
        className="auth-field"
        type="password"
        autoComplete="new-password"
        placeholder="New password (8+ characters)"
        aria-label="New password (8+ characters)"
        autoFocus
        value={password}
        onChange={(e) => setPassword(e.target.value)}
      />
      <input
        className="auth-field"
        type="password"
        autoComplete="new-password"
        placeholder="Repeat it"
        aria-label="Repeat it"
        value={repeat}
        onChange={(e) => setRepeat(e.target.value)}
      />
      <AuthError text={error} />
      <button className="auth-button" type="submit" disabled={!canSubmit}>
        {busy ? 'Saving…' : 'Set new password'}
      </button>
    </form>
  );
}

export default function ResetPasswordScreen() {
  const [params] = useSearchParams();
  const token = params.get('token') ?? '';

  return (
    <AuthPage
      heading="Choose a new password"
      line={
        token !== ''
          ? 'Every device gets logged out after the change.'
          : 'This link is missing its token. Open the link from your email.'
      }
    >
      {token !== '' && <ResetForm key={token} token={token} />}
      <p className="auth-note">
        Link expired?{' '}
        <Link className="auth-link" to="/forgot">
          Request a new one
        </Link>
      </p>
    </AuthPage>
  );
}
