// The one road to the service for JSON requests: base URL, headers, the shared
// token renewal and the error text all live here, so request members stay one-liners.
import { API_BASE } from './config';
import { errorFromResponse, jsonBody } from './errors';
import { getToken, setToken } from './token';

export interface RequestOptions {
  /** Defaults to GET. */
  method?: string;
  /** A JSON text made by the caller; POSTs without data send "{}". */
  body?: string;
  /** Added after the standard headers; wins on a name clash. */
  headers?: Record<string, string>;
}

export const UNAUTHORIZED_EVENT = 'zarn:unauthorized';

const AUTH_PREFIX = '/api/auth/';

let pendingRefresh: Promise<boolean> | null = null;

async function renewOnce(): Promise<boolean> {
  try {
    const res = await fetch(`${API_BASE}/api/auth/refresh`, { method: 'POST', credentials: 'include' });
    if (!res.ok) return false;
    const body = await jsonBody<unknown>(res);
    const token = body && typeof body === 'object' ? (body as { accessToken?: unknown }).accessToken : undefined;
    // No token in the answer removes the stored one: the repeat then goes out
    // without authorization and the cookie alone speaks for the person.
    setToken(typeof token === 'string' ? token : undefined);
    return true;
  } catch {
    return false;
  }
}

/**
 * Renews the access token with the refresh cookie. Concurrent callers share
 * one renewal; the slot is cleared a turn after it settles so that every
 * caller already waiting resumes on this outcome rather than starting another.
 */
export function refreshAccessToken(): Promise<boolean> {
  if (pendingRefresh) return pendingRefresh;
  const renewal = renewOnce();
  pendingRefresh = renewal;
  void renewal.then(() => {
    setTimeout(() => {
      if (pendingRefresh === renewal) pendingRefresh = null;
    }, 0);
  });
  return renewal;
}

function send(path: string, options: RequestOptions): Promise<Response> {
  const headers = new Headers({ 'content-type': 'application/json' });
  const token = getToken();
  if (token) headers.set('authorization', `Bearer ${token}`);
  for (const [name, value] of Object.entries(options.headers ?? {})) headers.set(name, value);
  return fetch(`${API_BASE}${path}`, {
    method: options.method ?? 'GET',
    body: options.body,
    headers,
    credentials: 'include',
  });
}

function raiseUnauthorized(): void {
  if (typeof window !== 'undefined') window.dispatchEvent(new Event(UNAUTHORIZED_EVENT));
}

/**
 * Sends one JSON request to the service and returns the parsed answer.
 * A 401 outside /api/auth/ renews the token once and repeats the request; a
 * repeat that is refused again is not renewed a second time, so a service that
 * keeps refusing fresh tokens cannot loop the client.
 */
export async function apiRequest<T = unknown>(path: string, options: RequestOptions = {}): Promise<T> {
  return requestWithRenewal<T>(path, options, true);
}

async function requestWithRenewal<T>(path: string, options: RequestOptions, mayRenew: boolean): Promise<T> {
  const res = await send(path, options);
  if (res.status === 401 && !path.startsWith(AUTH_PREFIX)) {
    if (mayRenew && (await refreshAccessToken())) {
      return requestWithRenewal<T>(path, options, false);
    }
    raiseUnauthorized();
  }
  if (!res.ok) throw await errorFromResponse(res);
  return jsonBody<T>(res);
}

/** The body of POSTs that carry no data. */
export const EMPTY_BODY = '{}';
