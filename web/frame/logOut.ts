import { apiLogout } from '../api';

let leaving: Promise<void> | null = null;

/**
 * Signs out and starts the client afresh at /login with a full page load, so
 * no in-memory state of the signed-in person survives. The page is loaded
 * whatever the log-out request did. A second click while the first request is
 * out joins it instead of sending another.
 */
export function logOut(): Promise<void> {
  leaving ??= (async () => {
    try {
      await apiLogout();
    } catch {
      // The token is gone locally either way; nothing to tell the person.
    }
    leaving = null;
    window.location.assign('/login');
  })();
  return leaving;
}
