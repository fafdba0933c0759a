import { apiLogout } from '../api';

/**
 * Signs out and starts the client afresh at /login with a full page load, so
 * no in-memory state of the signed-in person survives. The page is loaded
 * whatever the log-out request did.
 */
export async function logOut(): Promise<void> {
  try {
    await apiLogout();
  } catch {
    // The token is gone locally either way; nothing to tell the person.
  }
  window.location.assign('/login');
}
