import { describe, expect, it } from 'vitest';
import { hasCap, type CapabilityHolder } from './hasCap';

describe('hasCap', () => {
  const cases: Array<[string, CapabilityHolder | null | undefined, string, boolean]> = [
    ['no user record (null)', null, 'memory.govern', true],
    ['no user record (undefined)', undefined, 'team.manage', true],
    ['owner without capabilities', { orgRole: 'owner', capabilities: [] }, 'feed.manage', true],
    ['admin without capabilities list', { orgRole: 'admin' }, 'team.invite', true],
    ['member holding the key', { orgRole: 'member', capabilities: ['memory.govern'] }, 'memory.govern', true],
    ['member holding another key', { orgRole: 'member', capabilities: ['memory.contribute'] }, 'memory.govern', false],
    ['member with empty list', { orgRole: 'member', capabilities: [] }, 'memory.govern', false],
    ['member with missing list', { orgRole: 'member' }, 'skills.govern', false],
    ['member with null list', { orgRole: 'member', capabilities: null }, 'skills.govern', false],
    ['key must match exactly, not by prefix', { orgRole: 'member', capabilities: ['memory'] }, 'memory.govern', false],
    ['role compared exactly', { orgRole: 'Owner', capabilities: [] }, 'memory.govern', false],
  ];
  it.each(cases)('%s', (_name, me, key, expected) => {
    expect(hasCap(me, key)).toBe(expected);
  });
});
