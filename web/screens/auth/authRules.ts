// Pure decisions of the sign-in screens, kept apart from the components so the
// rules can be checked without a browser.

/** Shortest password the service accepts; the forms hold the button back below it. */
export const MIN_PASSWORD_LENGTH = 8;

/** Characters as typed (spaces count, nothing is trimmed); an emoji counts once. */
export function passwordLength(password: string): number {
  return Array.from(password).length;
}

export function isLongEnough(password: string): boolean {
  return passwordLength(password) >= MIN_PASSWORD_LENGTH;
}

/** The text a failed request shows: the service's words, else the screen's own fall-back. */
export function errorText(error: unknown, fallback: string): string {
  const message = error instanceof Error ? error.message : typeof error === 'string' ? error : '';
  return message.trim() === '' ? fallback : message;
}

/**
 * The `from` the sign-in gate hands to /login. Only an in-app path is taken, so
 * a stray value in the history state can never send the person off-site.
 */
export function readFrom(state: unknown): string | undefined {
  if (state === null || typeof state !== 'object') return undefined;
  const from = (state as { from?: unknown }).from;
  if (typeof from !== 'string' || !from.startsWith('/') || from.startsWith('//')) return undefined;
  return from;
}

/** Where a successful sign-in goes: the wizard until onboarding is done, else back. */
export function pathAfterLogin(user: { onboarded?: unknown } | null | undefined, from: string | undefined): string {
  if (user?.onboarded !== true) return '/welcome';
  return from ?? '/ask';
}

export type InviteMode = 'new-org' | 'join';

export type InviteCheck =
  | { state: 'checking' }
  | { state: 'invalid' }
  | { state: 'valid'; email: string; mode: InviteMode; orgName?: string };

/**
 * Reads the service's answer to an invitation check. Anything short of a valid
 * invitation with an address to sign up (an odd answer included) is invalid.
 */
export function readInviteAnswer(answer: unknown): InviteCheck {
  if (answer === null || typeof answer !== 'object') return { state: 'invalid' };
  const { valid, email, mode, orgName } = answer as Record<string, unknown>;
  if (valid !== true || typeof email !== 'string' || email === '') return { state: 'invalid' };
  const joining = mode === 'join';
  return {
    state: 'valid',
    email,
    mode: joining ? 'join' : 'new-org',
    orgName: joining && typeof orgName === 'string' && orgName !== '' ? orgName : undefined,
  };
}

/**
 * Loads the workspace before a signed-in screen opens. A failure here must not
 * keep the person on the sign-in page: the layout then simply shows demo mode.
 */
export async function hydrateQuietly(hydrate: () => unknown): Promise<void> {
  try {
    await hydrate();
  } catch {
    // ignored on purpose, see above
  }
}
