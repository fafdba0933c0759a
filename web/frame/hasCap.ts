/** The parts of the user record a capability check reads. */
export interface CapabilityHolder {
  orgRole?: string | null;
  capabilities?: readonly string[] | null;
}

/**
 * The one capability check of the client. It only decides what is shown or
 * enabled; the service still answers every request on its own terms.
 * Without a user record (not yet confirmed, or demo mode) everything passes,
 * so the demo is fully usable; owners and admins hold every capability.
 */
export function hasCap(me: CapabilityHolder | null | undefined, key: string): boolean {
  if (!me) return true;
  if (me.orgRole === 'owner' || me.orgRole === 'admin') return true;
  return Array.isArray(me.capabilities) && me.capabilities.includes(key);
}
