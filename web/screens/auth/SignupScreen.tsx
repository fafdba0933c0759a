import { useEffect, useState, type FormEvent } from 'react';
import { Link, useNavigate, useSearchParams } from 'react-router-dom';
import { apiSignup, apiValidateInvite } from '../../api';
import { useAppStore } from '../../store';
import { Spinner } from '../../widgets';
import { AuthError, AuthPage } from './AuthPage';
import { WaitlistLink } from './WaitlistLink';
import { hydrateQuietly, isLongEnough, readInviteAnswer, type InviteCheck } from './authRules';
import { useSubmission } from './useSubmission';

/** Checks the invitation named by `invite` whenever it changes. */
function useInviteCheck(invite: string): InviteCheck {
  const [check, setCheck] = useState<InviteCheck>(() => (invite === '' ? { state: 'invalid' } : { state: 'checking' }));

  useEffect(() => {
    if (invite === '') {
      setCheck({ state: 'invalid' });
      return;
    }
    // An answer for an invitation the address no longer names must not win.
    let current = true;
    setCheck({ state: 'checking' });
    apiValidateInvite(invite).then(
      (answer) => current && setCheck(readInviteAnswer(answer)),
      () => current && setCheck({ state: 'invalid' }),
    );
    return () => {
      current = false;
    };
  }, [invite]);

  return check;
}

function InvalidInvite() {
  return (
    <>
      <WaitlistLink className="auth-button" />
      <p className="auth-note">
        Already have an account?{' '}
        <Link className="auth-link" to="/login">
          Log in
        </Link>
      </p>
    </>
  );
}

function SignupForm({ invite, email, joining }: { invite: string; email: string; joining: boolean }) {
  const navigate = useNavigate();
  const hydrate = useAppStore((s) => s.hydrate);
  const [name, setName] = useState('');
  const [company, setCompany] = useState('');
  const [password, setPassword] = useState('');
  const { busy, error, submit } = useSubmission('Signup failed.');

  const canSubmit = !busy && isLongEnough(password) && (joining || company.trim() !== '');

  async function signUp(event: FormEvent) {
    event.preventDefault();
    if (!canSubmit) return;
    await submit(async () => {
      // A person joining an existing workspace names no company of their own.
      await apiSignup({
        inviteToken: invite,
        password,
        name: name.trim() || undefined,
        orgName: joining ? undefined : company.trim(),
      });
      await hydrateQuietly(hydrate);
      navigate('/welcome', { replace: true });
    });
  }

  return (
    <>
      <form className="auth-form" onSubmit={signUp} noValidate>
        <input className="auth-field" type="email" value={email} disabled aria-label="Invited email" />
        <input
          className="auth-field"
          type="text"
          autoComplete="name"
          placeholder="Your name"
          aria-label="Your name"
          autoFocus
          value={name}
          onChange={(e) => setName(e.target.value)}
        />
        {!joining && (
          <input
            className="auth-field"
            type="text"
            autoComplete="organization"
            placeholder="Company or team name"
            aria-label="Company or team name"
            value={company}
            onChange={(e) => setCompany(e.target.value)}
          />
        )}
        <input
          className="auth-field"
          type="password"
          autoComplete="new-password"
          placeholder="Password (8+ characters)"
          aria-label="Password (8+ characters)"
          value={password}
          onChange={(e) => setPassword(e.target.value)}
        />
        <AuthError text={error} />
        <button className="auth-button" type="submit" disabled={!canSubmit}>
          {busy ? 'Creating your account…' : joining ? 'Join the workspace' : 'Create workspace'}
        </button>
      </form>
      <p className="auth-note">
        This invite was issued to {email}. Already signed up?{' '}
        <Link className="auth-link" to="/login">
          Log in
        </Link>
      </p>
    </>
  );
}

export default function SignupScreen() {
  const [params] = useSearchParams();
  const invite = params.get('invite') ?? '';
  const check = useInviteCheck(invite);

  if (check.state === 'invalid') {
    return (
      <AuthPage heading="Invite needed" line="Zarn is invite-only right now, and this link is missing, used, or expired.">
        <InvalidInvite />
      </AuthPage>
    );
  }

  const joining = check.state === 'valid' && check.mode === 'join';
  const line =
    joining && check.state === 'valid' && check.orgName ? (
      <>
        You are joining <strong>{check.orgName}</strong>.
      </>
    ) : (
      'Create your account and set up your workspace.'
    );

  return (
    <AuthPage heading="You are invited" line={line}>
      {check.state === 'checking' ? (
        <p className="auth-status" role="status">
          <Spinner size={16} />
          Checking your invite…
        </p>
      ) : (
        // Keyed by the invitation so a new link starts with a clean form.
        <SignupForm key={invite} invite={invite} email={check.email} joining={joining} />
      )}
    </AuthPage>
  );
}
