/**
 * An id or token as one path segment. Ids come from service answers and
 * tokens from addresses people follow, so a "/", "?" or "#" inside one must
 * not change which endpoint is called; percent-encoding keeps it one segment
 * and leaves ordinary ids unchanged. "." and ".." would still be folded away
 * by URL parsing, whatever their encoding, so they are refused outright.
 */
export function segment(value: string | number): string {
  const text = String(value);
  if (text === '' || text === '.' || text === '..') {
    throw new Error(`Invalid identifier in request path: "${text}"`);
  }
  return encodeURIComponent(text);
}

/** A query string from the given pairs, each value URL-encoded; pairs with an undefined value are left out. */
export function query(pairs: Record<string, string | number | undefined>): string {
  const parts = Object.entries(pairs)
    .filter((pair): pair is [string, string | number] => pair[1] !== undefined)
    .map(([name, value]) => `${name}=${encodeURIComponent(String(value))}`);
  return parts.length ? `?${parts.join('&')}` : '';
}
