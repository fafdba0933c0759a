// The roles tab's own small rules, kept pure for testing.
import { capabilityInfo } from './capabilities';

/** Chip labels for a role's keys: the catalogue's words, or the bare key. */
export function capabilityChips(capabilities: readonly string[] | null | undefined): string[] {
  return (capabilities ?? []).map((key) => capabilityInfo(key).label);
}

/**
 * Adds a key at the end or takes it out. The saved list keeps the order keys
 * entered the set: the role's own first, then clicks as they came.
 */
export function toggleKey(chosen: readonly string[], key: string): string[] {
  return chosen.includes(key) ? chosen.filter((k) => k !== key) : [...chosen, key];
}

/** The keys to offer, in the service's order; the catalogue stands in when it sends none. */
export function offeredKeys(allFromService: unknown, catalogueKeys: readonly string[]): string[] {
  return Array.isArray(allFromService)
    ? allFromService.filter((k): k is string => typeof k === 'string')
    : [...catalogueKeys];
}

/**
 * The editor's toggles: the offered keys, then any key the role already holds
 * that the offer lacks. Such a key is still saved with the role, so it must be
 * visible, and removable, rather than ride along unseen.
 */
export function editorKeys(offered: readonly string[], held: readonly string[]): string[] {
  return [...offered, ...held.filter((key, i) => !offered.includes(key) && held.indexOf(key) === i)];
}
