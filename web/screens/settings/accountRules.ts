/** Shortest new password the service accepts. */
const MIN_NEW_PASSWORD_LENGTH = 8;

/**
 * Why a password change cannot be sent yet, or null when it can. Checked before
 * any request; nothing is trimmed, spaces count, an emoji counts once.
 */
export function passwordChangeProblem(newPassword: string, repeat: string): string | null {
  if (Array.from(newPassword).length < MIN_NEW_PASSWORD_LENGTH) return 'New password must be at least 8 characters.';
  if (newPassword !== repeat) return 'New passwords do not match.';
  return null;
}

/** The pause between the success box and the log-out, long enough to read it. */
export const LOGOUT_DELAY_MS = 2500;
