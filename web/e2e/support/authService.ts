// A stand-in for the remote service in the sign-in and settings browser tests.
// Every request that leaves the page for another origin than the static site
// is answered here (so the tests do not depend on which service address the
// client was built with) and recorded, preflights included.
import type { Page, Route } from 'playwright-core';
import { vi } from 'vitest';
import { answeredPreflight, corsHeaders } from './cors';

export interface ServiceCall {
  method: string;
  path: string;
  search: string;
  /** The parsed JSON body, or the raw text when it is not JSON; undefined when none. */
  body: unknown;
  authorization: string | undefined;
}

export interface Reply {
  status?: number;
  json?: unknown;
  /** Fails the request like an unreachable service. */
  abort?: boolean;
  /** Holds the answer back until this promise settles. */
  after?: Promise<unknown>;
}

export type Answer = Reply | ((call: ServiceCall) => Reply | Promise<Reply>);

/** Keys are "METHOD /path" (path without query). */
export type Answers = Record<string, Answer>;

export const signedInUser = {
  id: 'u-owner',
  email: 'ana@acme.test',
  displayName: 'Ana Lima',
  org: { name: 'Acme' },
  orgRole: 'owner',
  capabilities: [] as string[],
  onboarded: true,
};

/** What a signed-in layout asks for when the test does not care. */
const defaults: Answers = {
  'GET /api/health': { json: { ok: true } },
  'GET /api/auth/me': { json: { user: signedInUser } },
  'POST /api/auth/logout': { json: {} },
  'POST /api/auth/refresh': { status: 401, json: { error: 'No session' } },
};

export interface StandIn {
  calls: ServiceCall[];
  /** Calls to one "METHOD /path". */
  callsTo(key: string): ServiceCall[];
  /** Replaces or adds answers while the page runs. */
  answer(more: Answers): void;
}

function parseBody(text: string | null): unknown {
  if (text === null || text === '') return undefined;
  try {
    return JSON.parse(text);
  } catch {
    return text;
  }
}

export async function standInService(page: Page, siteOrigin: string, answers: Answers = {}): Promise<StandIn> {
  const table: Answers = { ...defaults, ...answers };
  const calls: ServiceCall[] = [];

  await page.route(
    (url) => url.origin !== siteOrigin,
    async (route: Route) => {
      const request = route.request();
      const url = new URL(request.url());
      const cors = corsHeaders(siteOrigin);
      if (await answeredPreflight(route, cors)) return;
      const call: ServiceCall = {
        method: request.method(),
        path: url.pathname,
        search: url.search,
        body: parseBody(request.postData()),
        authorization: request.headers()['authorization'],
      };
      calls.push(call);
      const entry = table[`${call.method} ${call.path}`];
      const reply: Reply = typeof entry === 'function' ? await entry(call) : entry ?? { json: {} };
      if (reply.after) await reply.after.catch(() => undefined);
      if (reply.abort) {
        await route.abort('connectionrefused');
        return;
      }
      await route.fulfill({
        status: reply.status ?? 200,
        headers: { ...cors, 'content-type': 'application/json' },
        body: JSON.stringify(reply.json ?? {}),
      });
    },
  );

  return {
    calls,
    callsTo: (key) => calls.filter((c) => `${c.method} ${c.path}` === key),
    answer: (more) => Object.assign(table, more),
  };
}

/**
 * Gives `expect.poll` ten seconds instead of one. A page here loads its
 * script, checks the sign-in and loads data before it draws, which on a busy
 * machine takes longer than a second; a poll still ends as soon as it passes.
 * Call once per test file, before the tests.
 */
export function allowSlowPages(): void {
  vi.setConfig({ expect: { poll: { timeout: 10_000, interval: 50 } } });
}
