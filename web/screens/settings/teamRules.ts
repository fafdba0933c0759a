// Who may do what on the team tab, and the small texts it builds. Pure, so the
// whole matrix of roles can be checked in one table.
import { hasCap } from '../../frame/hasCap';

type Viewer = Parameters<typeof hasCap>[0];

/** Organisation roles a person may hand out: admins are made only by the owner. */
export function assignableRoles(yourRole: string | undefined): string[] {
  return yourRole === 'owner' ? ['member', 'admin'] : ['member'];
}

export interface MemberControls {
  /** A choice of organisation role instead of a plain pill. */
  roleChoice: boolean;
  /** "admin" among that choice's options. */
  adminOption: boolean;
  remove: boolean;
  /** The extra-permissions choice of a custom role. */
  customRoleChoice: boolean;
}

export interface MemberControlsInput {
  me: Viewer;
  /** The caller's role as the organisation record states it. */
  yourRole: string | undefined;
  memberRole: string | undefined;
  isYou: boolean;
  hasCustomRoles: boolean;
}

/**
 * Nobody manages the owner or their own row; admins are managed by the owner
 * only; everything else needs team.manage.
 */
export function memberControls({ me, yourRole, memberRole, isYou, hasCustomRoles }: MemberControlsInput): MemberControls {
  const manages = hasCap(me, 'team.manage');
  const editable =
    manages && !isYou && memberRole !== 'owner' && (yourRole === 'owner' || memberRole !== 'admin');
  return {
    roleChoice: editable,
    adminOption: editable && assignableRoles(yourRole).includes('admin'),
    remove: editable,
    customRoleChoice: manages && memberRole === 'member' && hasCustomRoles,
  };
}

/** Whether `member` is the signed-in person. No user record means nobody is. */
export function isYou(member: { id?: string }, me: { id?: string } | null | undefined): boolean {
  return me?.id !== undefined && me.id !== '' && member.id === me.id;
}

const INVITE_ADDRESS = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

/** A plausible address to invite: something@something.something, no spaces. */
export function isInviteAddress(text: string): boolean {
  return INVITE_ADDRESS.test(text.trim());
}

/** "an" before a vowel sound as spelled (admin, owner), else "a". */
export function articleFor(word: string): 'a' | 'an' {
  return /^[aeiou]/i.test(word) ? 'an' : 'a';
}

/** "You are the owner of this workspace." / "You are an admin of this workspace." */
export function yourRoleLine(yourRole: string): string {
  const who = yourRole === 'owner' ? 'the owner' : `${articleFor(yourRole)} ${yourRole}`;
  return `You are ${who} of this workspace.`;
}

/** The letter in a member's circle: name first, else the address. */
export function memberInitial(member: { name?: string | null; email?: string | null }): string {
  const source = (member.name ?? '').trim() || (member.email ?? '').trim();
  return source === '' ? '?' : Array.from(source)[0].toUpperCase();
}
