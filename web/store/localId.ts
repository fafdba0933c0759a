// Ids for records made in this page: the time in base 36, a dash and a
// counter that starts at 0 when the page loads, so two ids made in the same
// millisecond still differ.
let counter = 0;

export function localId(now: number = Date.now()): string {
  return `${now.toString(36)}-${counter++}`;
}

/** Today's UTC calendar date as YYYY-MM-DD, the date format of locally made memories. */
export function todayUtc(now: number = Date.now()): string {
  return new Date(now).toISOString().slice(0, 10);
}
