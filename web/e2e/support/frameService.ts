// A stand-in for the remote company-knowledge service, answered inside the
// browser through request interception, for the frame's browser tests. Every
// request the page sends to the service is recorded; one the test did not
// expect is answered 404 and listed in `unexpected`, so a test can insist that
// nothing unanswered went out.
import type { Page, Request, Route } from 'playwright-core';
import { DEFAULT_SETTINGS } from '../../api/config';
import { answeredPreflight, corsHeaders } from './cors';

/** The service origin the built client uses unless VITE_API_BASE was set at build time. */
export const SERVICE_BASE = process.env.ZARN_E2E_API_BASE ?? DEFAULT_SETTINGS.apiBase;

export interface Answer {
  status?: number;
  body?: unknown;
  /** Drop the connection instead of answering. */
  abort?: boolean;
}

export type Handler = (request: Request) => Answer | undefined;

export interface ServiceLog {
  /** "METHOD /path?query" of every request, preflights excluded. */
  calls: string[];
  unexpected: string[];
}

export const SIGNED_IN_USER = {
  id: 'u-1',
  email: 'dana@example.test',
  displayName: 'Dana Whit',
  org: { name: 'Northwind Labs' },
  orgRole: 'owner',
  capabilities: [],
  onboarded: true,
};

/** Answers for the requests a signed-in start sends; tests override single paths. */
export function defaultAnswers(): Record<string, Answer> {
  const meta = (limit: number) => ({ total: 0, page: 1, limit, pages: 1, hasMore: false });
  return {
    'GET /api/health': { body: { ok: true } },
    'GET /api/auth/me': { body: { user: SIGNED_IN_USER } },
    'GET /api/memories': { body: { memories: [], meta: meta(50) } },
    'GET /api/memories/stats': { body: { approved: 0, draft: 0, rejected: 0 } },
    'GET /api/agents': { body: { agents: [] } },
    'GET /api/pulls': { body: { pulls: [], meta: meta(60) } },
    'POST /api/auth/refresh': { status: 401, body: { error: 'Session expired' } },
    'POST /api/auth/logout': { body: { ok: true } },
  };
}

export async function answerService(page: Page, overrides: Record<string, Answer> = {}): Promise<ServiceLog> {
  const answers = { ...defaultAnswers(), ...overrides };
  const log: ServiceLog = { calls: [], unexpected: [] };
  const origin = await page.evaluate(() => location.origin).catch(() => '*');

  await page.route(`${SERVICE_BASE}/**`, async (route: Route) => {
    const request = route.request();
    const pageOrigin = request.headers()['origin'] ?? origin;
    const cors = corsHeaders(pageOrigin);
    if (await answeredPreflight(route, cors)) return;
    const url = new URL(request.url());
    const key = `${request.method()} ${url.pathname}`;
    log.calls.push(`${key}${url.search}`);
    const answer = answers[key];
    if (answer === undefined) {
      log.unexpected.push(key);
      await route.fulfill({ status: 404, headers: cors, contentType: 'application/json', body: '{"error":"not answered"}' });
      return;
    }
    if (answer.abort) {
      await route.abort('connectionrefused');
      return;
    }
    await route.fulfill({
      status: answer.status ?? 200,
      headers: cors,
      contentType: 'application/json',
      body: JSON.stringify(answer.body ?? {}),
    });
  });
  return log;
}

/** The path the page shows once it has settled on `pathname`. */
export async function waitForPath(page: Page, pathname: string): Promise<void> {
  await page.waitForURL((url) => url.pathname === pathname, { timeout: 10_000 });
}

/** Navigation state React Router keeps in the history entry (`from` of the gate). */
export function routerState(page: Page): Promise<unknown> {
  return page.evaluate(() => (window.history.state as { usr?: unknown } | null)?.usr ?? null);
}

export function storedToken(page: Page): Promise<string | null> {
  return page.evaluate(() => localStorage.getItem('zarn-access-token'));
}
