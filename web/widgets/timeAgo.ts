const MINUTE_MS = 60_000;

/**
 * Relative time of a past moment: "just now", "{n}m ago", "{n}h ago" or
 * "{n}d ago" (days never roll up into a larger unit). A time in the future
 * reads "just now"; a missing value or one the date parser cannot read gives "—" so a row
 * with a broken timestamp still lays out instead of showing "NaNd ago".
 */
export function timeAgo(time: string | number | Date | null | undefined, now: number = Date.now()): string {
  // null and "" would otherwise parse as the epoch and read "20000d ago".
  if (time === null || time === undefined || time === '') return '—';
  const then = time instanceof Date ? time.getTime() : new Date(time).getTime();
  if (!Number.isFinite(then)) return '—';
  const minutes = Math.floor((now - then) / MINUTE_MS);
  if (minutes < 1) return 'just now';
  if (minutes < 60) return `${minutes}m ago`;
  const hours = Math.floor(minutes / 60);
  if (hours < 24) return `${hours}h ago`;
  return `${Math.floor(hours / 24)}d ago`;
}
