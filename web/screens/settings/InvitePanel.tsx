import { useState, type FormEvent } from 'react';
import { assignableRoles, isInviteAddress } from './teamRules';

interface InvitePanelProps {
  yourRole: string | undefined;
  inviting: boolean;
  onInvite: (email: string, role: string) => void;
}

export function InvitePanel({ yourRole, inviting, onInvite }: InvitePanelProps) {
  const [email, setEmail] = useState('');
  // Kept between invitations: inviting a batch of admins is one choice, not many.
  const [role, setRole] = useState('member');
  const roles = assignableRoles(yourRole);
  // A choice the person may no longer make (their own role changed on reload)
  // falls back to what the field then shows, so the request matches the screen.
  const chosenRole = roles.includes(role) ? role : roles[0];
  const canInvite = !inviting && isInviteAddress(email);

  const invite = (event: FormEvent) => {
    event.preventDefault();
    if (!canInvite) return;
    const address = email.trim();
    setEmail('');
    onInvite(address, chosenRole);
  };

  return (
    <section className="panel settings-panel">
      <h2 className="settings-panel-title">Invite a teammate</h2>
      <form className="team-invite" onSubmit={invite} noValidate>
        <input
          className="settings-input team-invite-email"
          type="text"
          inputMode="email"
          autoComplete="off"
          spellCheck={false}
          placeholder="teammate@yourcompany.com"
          aria-label="Teammate email"
          value={email}
          onChange={(e) => setEmail(e.target.value)}
        />
        <select
          className="settings-select"
          aria-label="Role for the invitee"
          value={chosenRole}
          onChange={(e) => setRole(e.target.value)}
        >
          {roles.map((r) => (
            <option key={r} value={r}>
              {r}
            </option>
          ))}
        </select>
        <button className="btn-primary" type="submit" disabled={!canInvite}>
          {inviting ? 'Inviting…' : 'Send invite'}
        </button>
      </form>
      <p className="settings-caption team-invite-caption">
        They get an email with a single-use link that joins this workspace directly.
      </p>
    </section>
  );
}
