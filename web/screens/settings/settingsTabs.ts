// The settings page's tabs. The open tab lives in the address (`tab`), so a
// link such as /team → /settings?tab=team opens the right one.

export type SettingsTab = 'team' | 'roles' | 'account';

export const tabLabels: Record<SettingsTab, string> = { team: 'Team', roles: 'Roles', account: 'Account' };

/** Roles are the owner's business; with no user record yet every tab shows. */
export function visibleTabs(me: { orgRole?: string } | null | undefined): SettingsTab[] {
  const ownerOrUnknown = !me || me.orgRole === 'owner';
  return ownerOrUnknown ? ['team', 'roles', 'account'] : ['team', 'account'];
}

/**
 * The tab to open for the address's `tab` value: team when there is none, and
 * no tab at all for an unknown key or one this person may not see.
 */
export function openTab(param: string | null, shown: readonly SettingsTab[]): SettingsTab | null {
  const wanted = param ?? 'team';
  return (shown as readonly string[]).includes(wanted) ? (wanted as SettingsTab) : null;
}
