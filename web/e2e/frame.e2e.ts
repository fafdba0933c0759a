// The application frame in a real browser: the sign-in gate, the redirects,
// the notifications and log-out, against the built client with the service
// answered by the test.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { startBrowserFixture, type BrowserFixture } from './support/browser';
import { answerService, routerState, storedToken, waitForPath } from './support/frameService';

let fx: BrowserFixture;

beforeAll(async () => {
  fx = await startBrowserFixture();
});

afterAll(async () => {
  await fx?.close();
});

async function openAt(path: string, options: { token?: string; answers?: Parameters<typeof answerService>[1] } = {}) {
  const { context, page } = await fx.newPage({ token: options.token });
  const log = await answerService(page, options.answers);
  await page.goto(`${fx.site.origin}${path}`);
  return { context, page, log };
}

/** Marks the current document, so a later check can tell a full page load from an in-app move. */
function markDocument(page: Page) {
  return page.evaluate(() => {
    (window as unknown as { __sameDocument?: boolean }).__sameDocument = true;
  });
}

function isSameDocument(page: Page) {
  return page.evaluate(() => (window as unknown as { __sameDocument?: boolean }).__sameDocument === true);
}

describe('without a stored token', () => {
  it.each(['/ask', '/companion', '/overlay', '/desktop', '/welcome'])('%s lands on /login with from', async (path) => {
    const { context, page, log } = await openAt(path);
    try {
      await waitForPath(page, '/login');
      expect(await routerState(page)).toEqual({ from: path });
      // Nothing was asked of the service about a sign-in that is not there.
      expect(log.calls.filter((c) => c.startsWith('GET /api/auth/me'))).toEqual([]);
      expect(log.unexpected).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it.each([
    ['/draw', 'svg.draw-canvas'],
    ['/splash', 'main.splash'],
  ])('%s draws its page and stays where it is', async (path, drawn) => {
    const { context, page, log } = await openAt(path);
    try {
      // A gated path would have redirected on its first render; the page's own
      // content showing proves it was let through.
      await page.locator(drawn).waitFor({ state: 'attached' });
      expect(new URL(page.url()).pathname).toBe(path);
      expect(log.calls.filter((c) => c.startsWith('GET /api/auth/me'))).toEqual([]);
      expect(log.unexpected).toEqual([]);
    } finally {
      await context.close();
    }
  });
});

describe('a path that matches no route', () => {
  it('draws an empty window, with or without a token, and asks the service nothing', async () => {
    for (const token of [undefined, 'good-token']) {
      const { context, page, log } = await openAt('/no-such-screen', { token });
      try {
        await page.waitForLoadState('networkidle');
        expect(new URL(page.url()).pathname).toBe('/no-such-screen');
        expect(await page.locator('#root').innerHTML()).toBe('');
        expect(log.calls).toEqual([]);
      } finally {
        await context.close();
      }
    }
  });
});

describe('with a stored token', () => {
  it.each(['/login', '/forgot', '/reset?token=rt-1'])('%s still shows its form', async (path) => {
    const { context, page, log } = await openAt(path, { token: 'good-token' });
    try {
      await page.locator('form').waitFor();
      expect(new URL(page.url()).pathname + new URL(page.url()).search).toBe(path);
      // Public screens run no sign-in check of their own.
      expect(log.calls.filter((c) => c.startsWith('GET /api/auth/me'))).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it('a refused sign-in check removes the token and sends only the path name as from', async () => {
    const { context, page, log } = await openAt('/settings?tab=roles', {
      token: 'stale-token',
      answers: { 'GET /api/auth/me': { status: 401, body: { error: 'Invalid token' } } },
    });
    try {
      await waitForPath(page, '/login');
      expect(await routerState(page)).toEqual({ from: '/settings' });
      expect(await storedToken(page)).toBeNull();
      // A refused check under /api/auth/ is final: no renewal is tried.
      expect(log.calls.filter((c) => c.startsWith('POST /api/auth/refresh'))).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it('an accepted check shows the layout, once, across in-app moves between gated paths', async () => {
    const { context, page, log } = await openAt('/memories', { token: 'good-token' });
    try {
      await page.getByRole('link', { name: 'Rooms' }).waitFor();
      await page.getByRole('link', { name: 'Rooms' }).click();
      await waitForPath(page, '/rooms');
      await page.getByRole('link', { name: 'Audit log' }).click();
      await waitForPath(page, '/audit');
      expect(log.calls.filter((c) => c === 'GET /api/auth/me')).toHaveLength(
        // The layout's own load asks once more for the user; the gate asks once.
        2,
      );
      expect(log.unexpected).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it.each([
    ['/', '/ask', ''],
    ['/team', '/settings', '?tab=team'],
  ])('%s redirects to %s%s without leaving its own history entry', async (path, target, search) => {
    const { context, page } = await openAt('/memories', { token: 'good-token' });
    try {
      await page.getByRole('link', { name: 'Memories' }).waitFor();
      const before = await page.evaluate(() => history.length);
      await page.goto(`${fx.site.origin}${path}`);
      await waitForPath(page, target);
      expect(new URL(page.url()).search).toBe(search);
      expect(await page.evaluate(() => history.length)).toBe(before + 1);
      await page.goBack();
      await waitForPath(page, '/memories');
    } finally {
      await context.close();
    }
  });

  it('the account menu link to /team lands on the team tab and Back returns to the page before', async () => {
    const { context, page } = await openAt('/feed', { token: 'good-token' });
    try {
      await page.getByRole('button', { name: 'Account' }).click();
      await page.getByRole('link', { name: 'Team & workspace' }).click();
      await waitForPath(page, '/settings');
      expect(new URL(page.url()).search).toBe('?tab=team');
      expect(await page.getByRole('link', { name: 'Team & workspace' }).count()).toBe(0);
      await page.goBack();
      await waitForPath(page, '/feed');
    } finally {
      await context.close();
    }
  });

  it('a sign-in lost later (refused request, failed renewal) lands on /login with from', async () => {
    const { context, page, log } = await openAt('/connectors', {
      token: 'good-token',
      answers: {
        // The user check passes, then a data load is refused and cannot be renewed.
        'GET /api/memories/stats': { status: 401, body: { error: 'expired' } },
      },
    });
    try {
      await waitForPath(page, '/login');
      expect(await routerState(page)).toEqual({ from: '/connectors' });
      expect(await storedToken(page)).toBeNull();
      expect(log.calls).toContain('POST /api/auth/refresh');
    } finally {
      await context.close();
    }
  });
});

describe('layout', () => {
  it.each([
    [1200, true],
    [600, false],
  ])('at %i pixels wide: sidebar 208 wide, header 48 high, pull counter shown: %s', async (width, pullsShown) => {
    const { context, page } = await fx.newPage({ token: 'good-token', viewport: { width, height: 800 } });
    await answerService(page);
    try {
      await page.goto(`${fx.site.origin}/ask`);
      const sidebar = page.getByRole('complementary');
      await sidebar.waitFor();
      expect((await sidebar.boundingBox())?.width).toBe(208);
      expect((await page.getByRole('banner').boundingBox())?.height).toBe(48);
      const pulls = page.getByText(/recent agent pulls?$/);
      expect(await pulls.isVisible()).toBe(pullsShown);
      expect(await page.getByText('approved', { exact: false }).first().isVisible()).toBe(true);
    } finally {
      await context.close();
    }
  });
});

describe('notifications', () => {
  it('opening the panel clears the badge and marks every notification read, not only the six shown', async () => {
    const { context, page } = await fx.newPage({ token: 'good-token' });
    const now = Date.now();
    const notifications = Array.from({ length: 8 }, (_, i) => ({
      id: `n-${i}`,
      text: `Notice number ${i + 1}`,
      at: now - i * 60_000,
      read: false,
    }));
    await context.addInitScript((snapshot: string) => {
      if (sessionStorage.getItem('zarn-test-snapshot-set') === null) {
        sessionStorage.setItem('zarn-test-snapshot-set', '1');
        localStorage.setItem('zarn-app', snapshot);
      }
    }, JSON.stringify({ state: { notifications }, version: 3 }));
    await answerService(page);
    try {
      await page.goto(`${fx.site.origin}/ask`);
      const bell = page.getByRole('button', { name: 'Notifications' });
      await expect(bell.textContent()).resolves.toContain('8');
      await bell.click();
      await page.getByText('Notice number 1', { exact: true }).waitFor();
      for (let i = 1; i <= 6; i += 1) expect(await page.getByText(`Notice number ${i}`, { exact: true }).count()).toBe(1);
      expect(await page.getByText('Notice number 7', { exact: true }).count()).toBe(0);
      expect(await page.getByTestId('notifications-badge').count()).toBe(0);
      const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('zarn-app') ?? '{}'));
      expect(stored.state.notifications.map((n: { read: boolean }) => n.read)).toEqual(Array(8).fill(true));
      // A second click closes the panel; a click elsewhere would not have.
      await bell.click();
      expect(await page.getByText('Notice number 1', { exact: true }).count()).toBe(0);
    } finally {
      await context.close();
    }
  });
});

describe('log-out', () => {
  it.each([
    ['answers', { body: { ok: true } }],
    ['fails', { status: 500, body: { error: 'down' } }],
    ['is unreachable', { abort: true }],
  ])('loads /login as a fresh page when the log-out request %s', async (_name, logout) => {
    const { context, page, log } = await openAt('/ask', {
      token: 'good-token',
      answers: { 'POST /api/auth/logout': logout },
    });
    try {
      await page.getByRole('button', { name: 'Log out' }).waitFor();
      await markDocument(page);
      await page.getByRole('button', { name: 'Log out' }).click();
      await waitForPath(page, '/login');
      await page.waitForLoadState('load');
      expect(await isSameDocument(page)).toBe(false);
      expect(await storedToken(page)).toBeNull();
      expect(log.calls).toContain('POST /api/auth/logout');
    } finally {
      await context.close();
    }
  });

  it('the account menu offers log-out too', async () => {
    const { context, page, log } = await openAt('/skills', { token: 'good-token' });
    try {
      await page.getByRole('button', { name: 'Account' }).click();
      await markDocument(page);
      await page.getByRole('region', { name: 'Account menu' }).getByRole('button', { name: 'Log out' }).click();
      await waitForPath(page, '/login');
      expect(await isSameDocument(page)).toBe(false);
      expect(log.calls).toContain('POST /api/auth/logout');
    } finally {
      await context.close();
    }
  });
});
