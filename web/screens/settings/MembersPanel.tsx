import { apiRemoveMember, apiSetMemberCustomRole, apiSetMemberRole } from '../../api';
import { confirmDialog } from '../../widgets';
import type { MemberView, OrgView, RoleView } from './orgView';
import { assignableRoles, isYou, memberControls, memberInitial } from './teamRules';

type Viewer = Parameters<typeof memberControls>[0]['me'] & ({ id?: string } | null | undefined);

interface MembersPanelProps {
  org: OrgView;
  me: Viewer;
  isBusy: (key: string) => boolean;
  run: (key: string, request: () => Promise<unknown>) => void;
}

function RolePill({ role }: { role: string }) {
  return (
    <span className="settings-pill">
      {role === 'owner' && <img className="team-owner-icon" src="/icons/owner.png" alt="" width={14} height={14} />}
      {role || 'member'}
    </span>
  );
}

interface MemberRowProps {
  member: MemberView;
  org: OrgView;
  me: Viewer;
  roles: RoleView[];
  isBusy: (key: string) => boolean;
  run: MembersPanelProps['run'];
}

function MemberRow({ member, org, me, roles, isBusy, run }: MemberRowProps) {
  const you = isYou(member, me);
  const controls = memberControls({
    me,
    yourRole: org.yourRole,
    memberRole: member.orgRole,
    isYou: you,
    hasCustomRoles: roles.length > 0,
  });

  const remove = async () => {
    const yes = await confirmDialog({
      // A record without an address still names someone rather than "Remove ?".
      title: `Remove ${member.email || member.name || 'this member'}?`,
      body: 'They lose access to this workspace immediately. Approved memories they contributed stay.',
      confirmLabel: 'Remove member',
      danger: true,
    });
    if (yes) run(`rm-${member.id}`, () => apiRemoveMember(member.id));
  };

  const roleOptions = assignableRoles(org.yourRole);

  return (
    <li className="team-row team-member">
      <span className="team-avatar" aria-hidden="true">
        {memberInitial(member)}
      </span>
      <span className="team-row-main">
        <span className="team-member-name">
          {member.name || member.email}
          {you && <span className="team-you"> (you)</span>}
        </span>
        <span className="team-member-email">{member.email}</span>
      </span>
      <span className="team-row-actions">
        {controls.roleChoice ? (
          <select
            className="settings-select team-role-select"
            aria-label={`Role of ${member.email}`}
            value={member.orgRole}
            disabled={isBusy(member.id)}
            onChange={(e) => {
              const role = e.target.value;
              run(member.id, () => apiSetMemberRole(member.id, role));
            }}
          >
            {/* A role this person may not grant still shows as the current value. */}
            {!roleOptions.includes(member.orgRole) && <option value={member.orgRole}>{member.orgRole}</option>}
            {roleOptions.map((r) => (
              <option key={r} value={r}>
                {r}
              </option>
            ))}
          </select>
        ) : (
          <RolePill role={member.orgRole} />
        )}
        {controls.customRoleChoice && (
          <select
            className="settings-select team-custom-role-select"
            aria-label={`Custom role of ${member.email}`}
            title="Extra permissions via a custom role"
            value={member.customRoleId}
            disabled={isBusy(`role-${member.id}`)}
            onChange={(e) => {
              const roleId = e.target.value === '' ? null : e.target.value;
              run(`role-${member.id}`, () => apiSetMemberCustomRole(member.id, roleId));
            }}
          >
            <option value="">+ role</option>
            {roles.map((role) => (
              <option key={role.id} value={role.id}>
                {role.name}
              </option>
            ))}
          </select>
        )}
        {controls.remove && (
          <button
            className="settings-button is-danger"
            type="button"
            disabled={isBusy(`rm-${member.id}`)}
            onClick={remove}
          >
            Remove
          </button>
        )}
      </span>
    </li>
  );
}

export function MembersPanel({ org, me, isBusy, run }: MembersPanelProps) {
  return (
    <section className="panel settings-panel">
      <h2 className="settings-panel-title">Members · {org.members.length}</h2>
      <ul className="team-list">
        {org.members.map((member) => (
          <MemberRow
            key={member.id || member.email}
            member={member}
            org={org}
            me={me}
            roles={org.roles}
            isBusy={isBusy}
            run={run}
          />
        ))}
      </ul>
    </section>
  );
}
