// Tests only: a stand-in for the remote service behind `fetch`, recording
// every request the client sends.
import { vi } from 'vitest';
import { API_BASE } from './config';

export interface SentRequest {
  /** Path and query as sent, after the service base URL. */
  path: string;
  method: string;
  headers: Headers;
  body: BodyInit | null | undefined;
  credentials: RequestCredentials | undefined;
}

export type Reply = (request: SentRequest) => Response | Promise<Response>;

export function json(status: number, body: unknown): Response {
  return new Response(JSON.stringify(body), { status, headers: { 'content-type': 'application/json' } });
}

export function text(status: number, body: string | null): Response {
  return new Response(body, { status });
}

/** Replaces `fetch` with the given service; returns the list of requests it receives. */
export function fakeService(reply: Reply): SentRequest[] {
  const sent: SentRequest[] = [];
  vi.stubGlobal(
    'fetch',
    vi.fn(async (input: RequestInfo | URL, init: RequestInit = {}) => {
      const url = String(input);
      if (!url.startsWith(API_BASE)) throw new TypeError(`request outside the service: ${url}`);
      const request: SentRequest = {
        path: url.slice(API_BASE.length),
        method: init.method ?? 'GET',
        headers: new Headers(init.headers),
        body: init.body,
        credentials: init.credentials,
      };
      sent.push(request);
      return reply(request);
    }),
  );
  return sent;
}

/** A promise with its resolve and reject at hand, to answer requests in a chosen order. */
export function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (reason: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}
