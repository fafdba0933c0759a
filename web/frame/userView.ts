/**
 * The signed-in person as the frame shows them. The user record comes straight
 * from the service's answer, so every field is read defensively: a missing or
 * oddly typed field reads as empty instead of breaking the header or sidebar.
 */
export interface UserView {
  /** Display name, trimmed; empty when there is none. */
  name: string;
  /** E-mail address, trimmed; empty when there is none. */
  email: string;
  /** Whether the record names an organisation at all. */
  hasOrg: boolean;
  /** The organisation's name; empty when it has none. */
  orgName: string;
  /** The organisation role as sent ("owner", "admin", "member", …); empty when there is none. */
  orgRole: string;
}

function text(value: unknown): string {
  return typeof value === 'string' ? value.trim() : '';
}

export function userView(me: unknown): UserView {
  const record = me !== null && typeof me === 'object' ? (me as Record<string, unknown>) : {};
  const org = record.org;
  // An organisation sent as a bare name is still the organisation.
  const orgName = typeof org === 'string' ? text(org) : org !== null && typeof org === 'object' ? text((org as { name?: unknown }).name) : '';
  return {
    name: text(record.displayName),
    email: text(record.email),
    hasOrg: (org !== null && typeof org === 'object') || orgName !== '',
    orgName,
    orgRole: text(record.orgRole),
  };
}

/** The letter on the account button: display name, else e-mail, else the product's initial. */
export function accountInitial(me: unknown): string {
  const { name, email } = userView(me);
  // By code point, so a name that starts with an emoji or a letter outside the
  // basic plane is not cut in half; "ß" upper-cases to two letters, keep one.
  const first = Array.from(name || email || 'Zarn')[0];
  return Array.from(first.toUpperCase())[0];
}
