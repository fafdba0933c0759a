import { describe, expect, it } from 'vitest';
import { allCapabilities, capabilityCatalogue, capabilityInfo } from './capabilities';
import { capabilityChips, editorKeys, offeredKeys, toggleKey } from './roleRules';

describe('capability catalogue', () => {
  it('lists every key in the order roles offer them', () => {
    expect(allCapabilities).toEqual([
      'memory.contribute',
      'memory.govern',
      'skills.contribute',
      'skills.govern',
      'connectors.manage',
      'feed.manage',
      'team.invite',
      'team.manage',
      'org.manage',
    ]);
    expect(capabilityInfo('feed.manage')).toEqual({
      key: 'feed.manage',
      label: 'Manage agent keys',
      description: 'Mint and revoke keys for the Feed',
    });
    expect(new Set(capabilityCatalogue.map((c) => c.label)).size).toBe(capabilityCatalogue.length);
  });

  it('shows a key it does not know as the bare key without description', () => {
    expect(capabilityInfo('billing.view')).toEqual({ key: 'billing.view', label: 'billing.view', description: '' });
  });
});

describe('capabilityChips', () => {
  it.each([
    [[], []],
    [undefined, []],
    [['team.invite', 'billing.view'], ['Invite teammates', 'billing.view']],
  ])('%j → %j', (keys, labels) => {
    expect(capabilityChips(keys)).toEqual(labels);
  });
});

describe('toggleKey', () => {
  it('keeps keys in the order they entered the set', () => {
    let chosen = ['skills.govern', 'memory.govern'];
    chosen = toggleKey(chosen, 'team.invite');
    chosen = toggleKey(chosen, 'memory.contribute');
    chosen = toggleKey(chosen, 'skills.govern');
    chosen = toggleKey(chosen, 'skills.govern');
    expect(chosen).toEqual(['memory.govern', 'team.invite', 'memory.contribute', 'skills.govern']);
  });
});

describe('offeredKeys', () => {
  it('follows the service order, and falls back to the catalogue only when the list is missing', () => {
    expect(offeredKeys(['team.manage', 'x.y', 7], allCapabilities)).toEqual(['team.manage', 'x.y']);
    expect(offeredKeys([], allCapabilities)).toEqual([]);
    expect(offeredKeys(undefined, allCapabilities)).toEqual(allCapabilities);
  });
});

describe('editorKeys', () => {
  it('offers the service keys first, then held keys the offer lacks, each once', () => {
    expect(editorKeys(['memory.govern', 'team.invite'], ['legacy.key', 'team.invite', 'legacy.key'])).toEqual([
      'memory.govern',
      'team.invite',
      'legacy.key',
    ]);
    expect(editorKeys(['memory.govern'], [])).toEqual(['memory.govern']);
  });
});
