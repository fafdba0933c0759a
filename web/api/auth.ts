// Sign-in operations of the service. Every answer that carries an access token
// stores it at once, so the very next request is signed.
import { apiRequest, EMPTY_BODY } from './client';
import { segment } from './path';
import { setToken } from './token';
import type { InviteCheck, SignupInput, User } from './types';

interface SignedIn {
  accessToken?: string;
  user?: unknown;
}

/** The user record of an answer, or null when the answer carries none. */
function userOf(answer: { user?: unknown } | null | undefined): User | null {
  const user = answer?.user;
  return user && typeof user === 'object' && !Array.isArray(user) ? (user as User) : null;
}

/** A text field with something in it after trimming, else undefined (left out of the body). */
function present(value: string | undefined | null): string | undefined {
  return typeof value === 'string' && value.trim() !== '' ? value : undefined;
}

export function apiValidateInvite(token: string): Promise<InviteCheck> {
  return apiRequest<InviteCheck>(`/api/invites/validate/${segment(token)}`);
}

/** Leaves out the fields that have no value, so a join-mode sign-up sends no organisation name. */
export async function apiSignup(input: SignupInput): Promise<User | null> {
  const body = {
    inviteToken: present(input.inviteToken),
    password: input.password,
    name: present(input.name),
    orgName: present(input.orgName),
  };
  const answer = await apiRequest<SignedIn>('/api/auth/signup', { method: 'POST', body: JSON.stringify(body) });
  setToken(answer?.accessToken);
  return userOf(answer);
}

export async function apiLogin(email: string, password: string): Promise<User | null> {
  const answer = await apiRequest<SignedIn>('/api/auth/app-login', {
    method: 'POST',
    body: JSON.stringify({ email, password }),
  });
  setToken(answer?.accessToken);
  return userOf(answer);
}

/** The signed-in person, or null when the answer carries no user record. */
export async function apiMe(): Promise<User | null> {
  return userOf(await apiRequest<{ user?: unknown } | null>('/api/auth/me'));
}

export async function apiOnboarded(): Promise<void> {
  await apiRequest('/api/auth/onboarded', { method: 'POST', body: EMPTY_BODY });
}

export async function apiForgot(email: string): Promise<void> {
  await apiRequest('/api/auth/forgot', { method: 'POST', body: JSON.stringify({ email }) });
}

export async function apiReset(token: string, password: string): Promise<void> {
  await apiRequest('/api/auth/reset', { method: 'POST', body: JSON.stringify({ token, password }) });
}

export async function apiChangePassword(currentPassword: string, newPassword: string): Promise<void> {
  await apiRequest('/api/auth/change-password', {
    method: 'POST',
    body: JSON.stringify({ currentPassword, newPassword }),
  });
}

/** Never fails: the stored token goes whatever the service says. */
export async function apiLogout(): Promise<void> {
  try {
    await apiRequest('/api/auth/logout', { method: 'POST', body: EMPTY_BODY });
  } catch {
    // Signing out locally matters more than the service hearing of it.
  }
  setToken(undefined);
}

export async function apiHealth(): Promise<void> {
  await apiRequest('/api/health');
}
