// The capability keys a custom role can bundle, with the words people see for
// them. The order here is the order the roles tab and its chips use.

export interface CapabilityInfo {
  key: string;
  label: string;
  description: string;
}

export const capabilityCatalogue: readonly CapabilityInfo[] = [
  { key: 'memory.contribute', label: 'Contribute memory', description: 'Add drafts and paste knowledge in' },
  { key: 'memory.govern', label: 'Govern memory', description: 'Approve, reject, edit, and verify memories' },
  { key: 'skills.contribute', label: 'Contribute skills', description: 'Draft playbooks and edit own drafts' },
  { key: 'skills.govern', label: 'Govern skills', description: 'Approve, archive, and edit any skill' },
  { key: 'connectors.manage', label: 'Manage connectors', description: 'Add, sync, and remove sources' },
  { key: 'feed.manage', label: 'Manage agent keys', description: 'Mint and revoke keys for the Feed' },
  { key: 'team.invite', label: 'Invite teammates', description: 'Send workspace invites' },
  { key: 'team.manage', label: 'Manage members', description: 'Assign roles and remove members' },
  { key: 'org.manage', label: 'Workspace settings', description: 'Rename the workspace' },
];

/** Every catalogue key, in catalogue order. */
export const allCapabilities: readonly string[] = capabilityCatalogue.map((c) => c.key);

const byKey = new Map(capabilityCatalogue.map((c) => [c.key, c]));

/**
 * Label and description for a key. The service may offer keys this client does
 * not know yet; those show as the bare key so nothing is hidden from the owner.
 */
export function capabilityInfo(key: string): CapabilityInfo {
  return byKey.get(key) ?? { key, label: key, description: '' };
}
