// Workspace, members, invitations and custom roles. Only GET /api/org is read
// back: after a change the screen loads the organisation record again.
import { apiRequest, EMPTY_BODY } from './client';
import { segment } from './path';
import type { OrgRecord, OrgRole, RoleInput } from './types';

export function apiGetOrg(): Promise<OrgRecord> {
  return apiRequest<OrgRecord>('/api/org');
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
