// The organisation record as the team and roles tabs draw it. The service's
// answer is read defensively: a missing list is empty and a missing text is
// empty, so an odd answer never blanks the page.

export interface MemberView {
  id: string;
  name: string;
  email: string;
  orgRole: string;
  customRoleId: string;
}

export interface InviteView {
  id: string;
  email: string;
  orgRole: string;
  link?: string;
}

export interface RoleView {
  id: string;
  name: string;
  description: string;
  capabilities: string[];
}

export interface OrgView {
  name: string;
  yourRole: string | undefined;
  members: MemberView[];
  invites: InviteView[];
  roles: RoleView[];
  /** As the service sent it; undefined when absent. */
  allCapabilities: unknown;
}

type Loose = Record<string, unknown>;

const text = (value: unknown): string => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : '');
const records = (value: unknown): Loose[] =>
  Array.isArray(value) ? value.filter((v): v is Loose => v !== null && typeof v === 'object') : [];
const keys = (value: unknown): string[] => (Array.isArray(value) ? value.filter((k): k is string => typeof k === 'string') : []);

export function readOrg(raw: unknown): OrgView {
  const org = raw !== null && typeof raw === 'object' ? (raw as Loose) : {};
  const workspace = org.org !== null && typeof org.org === 'object' ? (org.org as Loose) : {};
  return {
    name: text(workspace.name),
    yourRole: text(org.yourRole) || undefined,
    members: records(org.members).map((m) => ({
      id: text(m.id),
      name: text(m.name),
      email: text(m.email),
      orgRole: text(m.orgRole),
      customRoleId: text(m.customRoleId),
    })),
    invites: records(org.invites).map((i) => ({
      id: text(i.id),
      email: text(i.email),
      orgRole: text(i.orgRole),
      link: text(i.link) || undefined,
    })),
    roles: records(org.roles).map((r) => ({
      id: text(r.id),
      name: text(r.name),
      description: text(r.description),
      capabilities: keys(r.capabilities),
    })),
    allCapabilities: org.allCapabilities,
  };
}
