import { useRef, useState, type FormEvent } from 'react';
import { Link } from 'react-router-dom';
import { apiForgot } from '../../api';
import { AuthPage } from './AuthPage';
import { WorkEmailField } from './WorkEmailField';

export default function ForgotPasswordScreen() {
  const [email, setEmail] = useState('');
  const [busy, setBusy] = useState(false);
  const [sent, setSent] = useState(false);
  const inFlight = useRef(false);

  const canSubmit = !busy && email.trim() !== '';

  async function requestLink(event: FormEvent) {
    event.preventDefault();
    if (inFlight.current || !canSubmit) return;
    inFlight.current = true;
    setBusy(true);
    try {
      await apiForgot(email.trim());
    } catch {
      // Success and failure look the same, so the page never tells whether an
      // address has an account.
    } finally {
      inFlight.current = false;
      setSent(true);
      setBusy(false);
    }
  }

  return (
    <AuthPage
      heading="Reset your password"
      line={
        sent
          ? 'If that email has an account, a reset link is on its way. It works once and expires in 1 hour.'
          : 'Tell us your work email and we will send a reset link.'
      }
    >
      {sent ? (
        <Link className="auth-outline-button" to="/login">
          Back to login
        </Link>
      ) : (
        <form className="auth-form" onSubmit={requestLink} noValidate>
          <WorkEmailField value={email} onChange={setEmail} />
          <button className="auth-button" type="submit" disabled={!canSubmit}>
            {busy ? 'Sending…' : 'Send reset link'}
          </button>
        </form>
      )}
      <p className="auth-note">
        Remembered it after all?{' '}
        <Link className="auth-link" to="/login">
          Log in
        </Link>
      </p>
    </AuthPage>
  );
}
