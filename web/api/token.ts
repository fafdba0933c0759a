// The access token lives in the page's local storage and nowhere else, so
// every window of the desktop program (each its own page) shares one sign-in.

export const TOKEN_KEY = 'zarn-access-token';

/** The page's local storage, or null where the webview refuses it. */
function storage(): Storage | null {
  try {
    return typeof localStorage === 'undefined' ? null : localStorage;
  } catch {
    return null;
  }
}

/** The stored access token, or undefined when none is stored. Read afresh on every call. */
export function getToken(): string | undefined {
  try {
    return storage()?.getItem(TOKEN_KEY) || undefined;
  } catch {
    return undefined;
  }
}

/** Stores a non-empty token; an empty or missing one removes the stored token. */
export function setToken(token: string | null | undefined): void {
  const store = storage();
  if (!store) return;
  try {
    if (typeof token === 'string' && token !== '') store.setItem(TOKEN_KEY, token);
    else store.removeItem(TOKEN_KEY);
  } catch {
    // A full or locked storage leaves the previous state; nothing else to do.
  }
}
