import { describe, expect, it } from 'vitest';
import { readOrg } from './orgView';

describe('readOrg', () => {
  it('reads a full record as it comes', () => {
    const org = readOrg({
      org: { name: 'Acme' },
      yourRole: 'admin',
      members: [{ id: 'u1', name: 'Ana', email: 'a@acme.test', orgRole: 'owner', customRoleId: null }],
      invites: [{ id: 'i1', email: 'b@acme.test', orgRole: 'member' }],
      roles: [{ id: 'r1', name: 'Steward', capabilities: ['memory.govern'] }],
      allCapabilities: ['memory.govern'],
    });
    expect(org).toEqual({
      name: 'Acme',
      yourRole: 'admin',
      members: [{ id: 'u1', name: 'Ana', email: 'a@acme.test', orgRole: 'owner', customRoleId: '' }],
      invites: [{ id: 'i1', email: 'b@acme.test', orgRole: 'member', link: undefined }],
      roles: [{ id: 'r1', name: 'Steward', description: '', capabilities: ['memory.govern'] }],
      allCapabilities: ['memory.govern'],
    });
  });

  it.each([null, 'oops', {}, { org: null, members: 'x', invites: [null, 3], roles: [{ capabilities: 'all' }] }])(
    'turns the odd answer %j into an empty workspace instead of failing',
    (raw) => {
      const org = readOrg(raw);
      expect(org.name).toBe('');
      expect(org.yourRole).toBeUndefined();
      expect(org.members).toEqual([]);
      expect(org.invites).toEqual([]);
      expect(org.roles.every((r) => Array.isArray(r.capabilities) && r.capabilities.length === 0)).toBe(true);
    },
  );
});
