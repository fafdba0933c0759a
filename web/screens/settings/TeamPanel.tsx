import { useMemo } from 'react';
import { apiGetOrg, apiInviteTeammate, apiRenameOrg, apiRevokeTeamInvite } from '../../api';
import { useAppStore, cachedQuery } from '../../store';
import { hasCap } from '../../frame/hasCap';
import { PanelSkeleton } from '../../widgets';
import { InvitePanel } from './InvitePanel';
import { MembersPanel } from './MembersPanel';
import { PendingInvitesPanel } from './PendingInvitesPanel';
import { WorkspacePanel } from './WorkspacePanel';
import { readOrg } from './orgView';
import { useTeamAction } from './useTeamAction';
import './team.css';

const INTRO = 'One workspace, one governed memory. Everyone here reads from the same brain.';

function DemoNotice({ embedded }: { embedded: boolean }) {
  const text = 'The backend is not running, so team management is unavailable in demo mode.';
  if (embedded) return <p className="settings-muted">{text}</p>;
  return (
    <div className="team-demo">
      <img src="/icons/team.png" alt="" width={48} height={48} />
      <h1 className="team-heading">Team</h1>
      <p className="settings-muted">{text}</p>
    </div>
  );
}

/** Workspace, invitations and members. Needs the live service. */
export function TeamPanel({ embedded = false }: { embedded?: boolean }) {
  const live = useAppStore((s) => s.live);
  const me = useAppStore((s) => s.me);
  // Shared with every screen that lists members; nothing to load in demo mode.
  const { data, refresh } = cachedQuery(live ? 'org' : null, apiGetOrg);
  const { run, isBusy, error } = useTeamAction(refresh);
  const org = useMemo(() => (data === undefined || data === null ? null : readOrg(data)), [data]);

  if (!live) return <DemoNotice embedded={embedded} />;

  return (
    <div className={`settings-stack${embedded ? '' : ' team-standalone'}`}>
      {!embedded && <h1 className="team-heading">Team</h1>}
      <p className="settings-muted">{INTRO}</p>
      {error && (
        <p className="settings-error" role="alert">
          {error}
        </p>
      )}
      {org === null ? (
        <PanelSkeleton panels={3} />
      ) : (
        <>
          <WorkspacePanel
            name={org.name}
            yourRole={org.yourRole}
            canRename={hasCap(me, 'team.manage')}
            renaming={isBusy('rename')}
            onRename={(name) => run('rename', () => apiRenameOrg(name))}
          />
          {hasCap(me, 'team.invite') && (
            <InvitePanel
              yourRole={org.yourRole}
              inviting={isBusy('invite')}
              onInvite={(email, role) => run('invite', () => apiInviteTeammate(email, role))}
            />
          )}
          <PendingInvitesPanel
            invites={org.invites}
            canManage={hasCap(me, 'team.manage')}
            isBusy={isBusy}
            onRevoke={(id) => run(id, () => apiRevokeTeamInvite(id))}
          />
          <MembersPanel org={org} me={me} isBusy={isBusy} run={run} />
        </>
      )}
    </div>
  );
}
