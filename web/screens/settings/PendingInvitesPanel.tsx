import type { InviteView } from './orgView';

interface PendingInvitesPanelProps {
  invites: InviteView[];
  canManage: boolean;
  isBusy: (key: string) => boolean;
  onRevoke: (id: string) => void;
}

/** Copies quietly: a browser that refuses the clipboard leaves nothing to undo. */
function copyLink(link: string | undefined) {
  if (!link) return;
  navigator.clipboard?.writeText(link).catch(() => undefined);
}

export function PendingInvitesPanel({ invites, canManage, isBusy, onRevoke }: PendingInvitesPanelProps) {
  if (invites.length === 0) return null;
  return (
    <section className="panel settings-panel">
      <h2 className="settings-panel-title">Pending invites</h2>
      <ul className="team-list">
        {invites.map((invite) => (
          <li className="team-row" key={invite.id}>
            <span className="team-row-main team-invite-address">{invite.email}</span>
            <span className="settings-pill">{invite.orgRole || 'member'}</span>
            {canManage && (
              <span className="team-row-actions">
                <button className="settings-button" type="button" onClick={() => copyLink(invite.link)}>
                  Copy link
                </button>
                <button
                  className="settings-button is-danger"
                  type="button"
                  disabled={isBusy(invite.id)}
                  onClick={() => onRevoke(invite.id)}
                >
                  Revoke
                </button>
              </span>
            )}
          </li>
        ))}
      </ul>
    </section>
  );
}
