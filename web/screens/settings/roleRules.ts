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
