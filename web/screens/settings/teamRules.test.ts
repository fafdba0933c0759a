import { describe, expect, it } from 'vitest';
import { articleFor, isInviteAddress, isYou, memberControls, memberInitial, yourRoleLine } from './teamRules';

describe('memberControls', () => {
  // your role, your capabilities, member's role, is it you → role choice, "admin" option, remove, custom-role choice
  const table: [string, string[], string, boolean, boolean, boolean, boolean, boolean][] = [
    ['owner', [], 'member', false, true, true, true, true],
    ['owner', [], 'admin', false, true, true, true, false],
    ['owner', [], 'owner', true, false, false, false, false],
    ['admin', [], 'member', false, true, false, true, true],
    ['admin', [], 'admin', false, false, false, false, false],
    ['admin', [], 'owner', false, false, false, false, false],
    ['admin', [], 'admin', true, false, false, false, false],
    ['member', ['team.manage'], 'member', false, true, false, true, true],
    ['member', ['team.manage'], 'admin', false, false, false, false, false],
    ['member', ['team.manage'], 'member', true, false, false, false, true],
    ['member', ['team.invite'], 'member', false, false, false, false, false],
    ['member', [], 'member', false, false, false, false, false],
  ];

  it.each(table)(
    'you %s %j, member %s, self %s',
    (yourRole, capabilities, memberRole, self, roleChoice, adminOption, remove, customRoleChoice) => {
      const me = { id: 'me', orgRole: yourRole, capabilities };
      expect(memberControls({ me, yourRole, memberRole, isYou: self, hasCustomRoles: true })).toEqual({
        roleChoice,
        adminOption,
        remove,
        customRoleChoice,
      });
    },
  );

  it('offers no custom-role choice when the workspace has no custom roles', () => {
    const me = { id: 'me', orgRole: 'owner', capabilities: [] };
    expect(memberControls({ me, yourRole: 'owner', memberRole: 'member', isYou: false, hasCustomRoles: false }).customRoleChoice).toBe(false);
  });

  it('goes by the organisation record, not the user record, for who may touch admins', () => {
    // The user record still says owner (stale until the next sign-in); the
    // service already says admin, and admins may not manage admins.
    const me = { id: 'me', orgRole: 'owner', capabilities: [] };
    const controls = memberControls({ me, yourRole: 'admin', memberRole: 'admin', isYou: false, hasCustomRoles: true });
    expect(controls.roleChoice).toBe(false);
    expect(controls.remove).toBe(false);
  });
});

describe('isYou', () => {
  it.each([
    [{ id: 'u1' }, { id: 'u1' }, true],
    [{ id: 'u2' }, { id: 'u1' }, false],
    [{ id: 'u1' }, null, false],
    [{ id: '' }, { id: '' }, false],
  ])('%j against %j → %s', (member, me, expected) => {
    expect(isYou(member, me)).toBe(expected);
  });
});

describe('isInviteAddress', () => {
  it.each([
    ['a@b.c', true],
    ['  ana@example.com  ', true],
    ['first.last@mail.example.co.uk', true],
    ['ana@example', false],
    ['@example.com', false],
    ['ana@.com', false],
    ['ana@example.', false],
    ['ana@@example.com', false],
    ['ana maria@example.com', false],
    ['ana@exa mple.com', false],
    ['', false],
    ['   ', false],
  ])('%j → %s', (text, expected) => {
    expect(isInviteAddress(text)).toBe(expected);
  });
});

describe('the workspace role line', () => {
  it.each([
    ['owner', 'You are the owner of this workspace.'],
    ['admin', 'You are an admin of this workspace.'],
    ['member', 'You are a member of this workspace.'],
  ])('%s', (role, line) => {
    expect(yourRoleLine(role)).toBe(line);
  });

  it.each([
    ['admin', 'an'],
    ['owner', 'an'],
    ['member', 'a'],
    ['Editor', 'an'],
  ])('article before %s is %s', (word, article) => {
    expect(articleFor(word)).toBe(article);
  });
});

describe('memberInitial', () => {
  it.each([
    [{ name: 'zoe', email: 'z@x.io' }, 'Z'],
    [{ name: '  ', email: 'kim@x.io' }, 'K'],
    [{ name: '', email: '' }, '?'],
  ])('%j → %s', (member, letter) => {
    expect(memberInitial(member)).toBe(letter);
  });
});
