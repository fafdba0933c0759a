import { useState, type FormEvent } from 'react';
import { Link, useNavigate, useSearchParams } from 'react-router-dom';
import { apiReset } from '../../api';
import { AuthError, AuthPage } from './AuthPage';
import { isLongEnough } from './authRules';
import { useSubmission } from './useSubmission';

function ResetForm({ token }: { token: string }) {
  const navigate = useNavigate();
  const [password, setPassword] = useState('');
  const [repeat, setRepeat] = useState('');
  const { busy, error, setError, submit } = useSubmission('Reset failed.');

  const canSubmit = !busy && isLongEnough(password);

  async function setNewPassword(event: FormEvent) {
    event.preventDefault();
    if (!canSubmit) return;
    if (password !== repeat) {
      setError('Passwords do not match.');
      return;
    }
    await submit(async () => {
      await apiReset(token, password);
      navigate('/login', { replace: true });
    });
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
