import { describe, expect, it } from 'vitest';
import { openTab, visibleTabs } from './settingsTabs';

describe('settings tabs', () => {
  it.each([
    [null, ['team', 'roles', 'account']],
    [{ orgRole: 'owner' }, ['team', 'roles', 'account']],
    [{ orgRole: 'admin' }, ['team', 'account']],
    [{ orgRole: 'member' }, ['team', 'account']],
  ])('user %j sees %j', (me, tabs) => {
    expect(visibleTabs(me)).toEqual(tabs);
  });

  it.each([
    [null, { orgRole: 'member' }, 'team'],
    ['account', { orgRole: 'member' }, 'account'],
    ['roles', { orgRole: 'owner' }, 'roles'],
    ['roles', { orgRole: 'admin' }, null],
    ['anything-else', null, null],
    ['', null, null],
  ])('tab=%j for %j opens %j', (param, me, expected) => {
    expect(openTab(param, visibleTabs(me))).toBe(expected);
  });
});
