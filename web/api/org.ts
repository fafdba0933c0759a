// Workspace, members, invitations and custom roles. Only GET /api/org is read
// back: after a change the screen loads the organisation record again.
import { recordList, shaped } from './answers';
import { apiRequest, EMPTY_BODY } from './client';
import { segment } from './path';
import type { CustomRole, Member, OrgRecord, OrgRole, RoleInput, TeamInvite } from './types';

/**
 * The organisation record. Several screens draw its lists (team, owners,
 * routing, mentions), so a list the answer leaves out reads as empty and
 * entries that are not records are dropped; `roles` may be absent by design.
 */
export async function apiGetOrg(): Promise<OrgRecord> {
  const answer = await apiRequest<unknown>('/api/org');
  if (!answer || typeof answer !== 'object') throw new Error('Unexpected answer from the service: no organisation');
  const raw = answer as Partial<OrgRecord>;
  const org = raw.org && typeof raw.org === 'object' ? raw.org : { name: '' };
  const capabilities = Array.isArray(raw.allCapabilities) ? raw.allCapabilities : [];
  return {
    ...raw,
    org,
    yourRole: typeof raw.yourRole === 'string' ? raw.yourRole : '',
    members: recordList<Member>(answer, 'members', true).map((m) => shaped(m, { texts: ['name', 'email', 'orgRole'] })),
    invites: recordList<TeamInvite>(answer, 'invites', true).map((i) => shaped(i, { texts: ['email', 'orgRole'] })),
    roles: recordList<CustomRole>(answer, 'roles', true).map((r) =>
      shaped(r, { texts: ['name', 'description'], textLists: ['capabilities'] }),
    ),
    allCapabilities: capabilities.filter((key): key is string => typeof key === 'string'),
  };
}

export async function apiRenameOrg(name: string): Promise<void> {
  await apiRequest('/api/org', { method: 'PATCH', body: JSON.stringify({ name }) });
}

export async function apiInviteTeammate(email: string, orgRole: OrgRole | string = 'member'): Promise<void> {
  await apiRequest('/api/org/invites', { method: 'POST', body: JSON.stringify({ email, orgRole }) });
}

export async function apiRevokeTeamInvite(id: string): Promise<void> {
  await apiRequest(`/api/org/invites/${segment(id)}/revoke`, { method: 'POST', body: EMPTY_BODY });
}

export async function apiSetMemberRole(id: string, orgRole: OrgRole | string): Promise<void> {
  await apiRequest(`/api/org/members/${segment(id)}`, { method: 'PATCH', body: JSON.stringify({ orgRole }) });
}

/** A role id assigns that custom role; null clears it. */
export async function apiSetMemberCustomRole(id: string, customRoleId: string | null): Promise<void> {
  await apiRequest(`/api/org/members/${segment(id)}`, {
    method: 'PATCH',
    body: JSON.stringify({ customRoleId: customRoleId ?? null }),
  });
}

export async function apiRemoveMember(id: string): Promise<void> {
  await apiRequest(`/api/org/members/${segment(id)}`, { method: 'DELETE' });
}

function roleBody(role: RoleInput): string {
  return JSON.stringify({ name: role.name, description: role.description, capabilities: role.capabilities });
}

export async function apiCreateRole(role: RoleInput): Promise<void> {
  await apiRequest('/api/org/roles', { method: 'POST', body: roleBody(role) });
}

export async function apiUpdateRole(id: string, role: RoleInput): Promise<void> {
  await apiRequest(`/api/org/roles/${segment(id)}`, { method: 'PATCH', body: roleBody(role) });
}

export async function apiDeleteRole(id: string): Promise<void> {
  await apiRequest(`/api/org/roles/${segment(id)}`, { method: 'DELETE' });
}
