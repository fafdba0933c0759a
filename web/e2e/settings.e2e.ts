// The settings page in Chromium against the built client, signed in, with the
// service answered by the test.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { startBrowserFixture, type BrowserFixture } from './support/browser';
import { allowSlowPages, signedInUser, standInService, type Answers, type StandIn } from './support/authService';

let fixture: BrowserFixture;

beforeAll(async () => {
  allowSlowPages();
  fixture = await startBrowserFixture();
});

afterAll(async () => {
  await fixture?.close();
});

const member = { ...signedInUser, id: 'u-kim', email: 'kim@acme.test', displayName: 'Kim', orgRole: 'member' };

const org = {
  org: { name: 'Acme' },
  yourRole: 'owner',
  members: [
    { id: 'u-owner', name: 'Ana Lima', email: 'ana@acme.test', orgRole: 'owner', customRoleId: null },
    { id: 'u-admin', name: '', email: 'ben@acme.test', orgRole: 'admin', customRoleId: null },
    { id: 'u-kim', name: 'Kim', email: 'kim@acme.test', orgRole: 'member', customRoleId: 'r-1' },
  ],
  invites: [{ id: 'i-1', email: 'new@acme.test', orgRole: 'member', link: 'https://app.test/signup?invite=x' }],
  roles: [{ id: 'r-1', name: 'Knowledge steward', description: 'Keeps memory tidy', capabilities: ['memory.govern', 'billing.view'] }],
  allCapabilities: ['memory.contribute', 'memory.govern', 'team.invite', 'billing.view'],
};

async function open(path: string, answers: Answers = {}): Promise<{ page: Page; service: StandIn }> {
  const { page } = await fixture.newPage({ token: 'tok-settings' });
  const service = await standInService(page, fixture.site.origin, { 'GET /api/org': { json: org }, ...answers });
  await page.goto(fixture.site.origin + path);
  return { page, service };
}

const tabNames = (page: Page) => page.getByRole('tab').allTextContents();
const openTabs = (page: Page) => page.locator('[role="tab"][aria-selected="true"]').allTextContents();

describe('SettingsScreen tabs', () => {
  it('shows a non-owner no roles tab, no open tab and an empty body for tab=roles', async () => {
    const { page, service } = await open('/settings?tab=roles', { 'GET /api/auth/me': { json: { user: member } } });
    await expect.poll(() => tabNames(page)).toEqual(['Team', 'Account']);
    expect(await openTabs(page)).toEqual([]);
    expect((await page.getByRole('tabpanel').innerHTML()).trim()).toBe('');
    // Not even for the moment before the user check settled.
    expect(service.callsTo('GET /api/org')).toEqual([]);
    await page.context().close();
  });

  it('opens the team tab by default and moves between tabs as new history entries', async () => {
    const { page } = await open('/settings?tab=team&x=1');
    await expect.poll(() => tabNames(page)).toEqual(['Team', 'Roles', 'Account']);
    expect(await openTabs(page)).toEqual(['Team']);
    await page.getByRole('tab', { name: 'Account' }).click();
    await expect.poll(() => new URL(page.url()).search).toBe('?tab=account');
    await page.getByText('Signed in as').waitFor();
    await page.goBack();
    await expect.poll(() => new URL(page.url()).search).toBe('?tab=team&x=1');
    // The URL changes before React re-renders the tab bar.
    await expect.poll(() => openTabs(page)).toEqual(['Team']);
    await page.context().close();
  });
});

describe('AccountPanel', () => {
  it('refuses a 7-character new password before any request', async () => {
    const { page, service } = await open('/settings?tab=account');
    await page.getByLabel('Current password').fill('old-password');
    await page.getByLabel('New password', { exact: true }).fill('1234567');
    await page.getByLabel('Repeat new password').fill('1234567');
    await page.getByRole('button', { name: 'Change password' }).click();
    await page.getByText('New password must be at least 8 characters.').waitFor();
    expect(service.callsTo('POST /api/auth/change-password')).toEqual([]);
    await page.context().close();
  });

  it("shows the service's words when the current password is wrong", async () => {
    const { page, service } = await open('/settings?tab=account', {
      'POST /api/auth/change-password': { status: 401, json: { error: 'Current password is wrong.' } },
    });
    await page.getByLabel('Current password').fill('not-it');
    await page.getByLabel('New password', { exact: true }).fill('new-password');
    await page.getByLabel('Repeat new password').fill('new-password');
    await page.getByLabel('Repeat new password').press('Enter');
    await page.getByText('Current password is wrong.').waitFor();
    expect(service.callsTo('POST /api/auth/refresh')).toEqual([]);
    expect(await page.getByRole('button', { name: 'Change password' }).isEnabled()).toBe(true);
    await page.context().close();
  });

  it('after a change leaves for /login about 2.5 s later, signed out', async () => {
    const { page, service } = await open('/settings?tab=account', {
      'POST /api/auth/change-password': { json: {} },
    });
    await page.getByLabel('Current password').fill('old-password');
    await page.getByLabel('New password', { exact: true }).fill('new password');
    await page.getByLabel('Repeat new password').fill('new password');
    await page.getByRole('button', { name: 'Change password' }).click();
    await page.getByText('Password updated. Taking you to log in with the new one…').waitFor();
    const shownAt = Date.now();

    await page.waitForURL('**/login', { timeout: 15_000 });
    // Not before the pause: the person gets to read the box first.
    expect(Date.now() - shownAt).toBeGreaterThanOrEqual(2_000);
    expect(service.callsTo('POST /api/auth/change-password').map((c) => c.body)).toEqual([
      { currentPassword: 'old-password', newPassword: 'new password' },
    ]);
    expect(service.callsTo('POST /api/auth/logout')).toHaveLength(1);
    expect(await page.evaluate(() => localStorage.getItem('zarn-access-token'))).toBeNull();
    await page.context().close();
  });
  it('still signs out when the person leaves the tab during the pause', async () => {
    const { page, service } = await open('/settings?tab=account', {
      'POST /api/auth/change-password': { json: {} },
    });
    await page.getByLabel('Current password').fill('old-password');
    await page.getByLabel('New password', { exact: true }).fill('new-password');
    await page.getByLabel('Repeat new password').fill('new-password');
    await page.getByRole('button', { name: 'Change password' }).click();
    await page.getByText('Password updated. Taking you to log in with the new one…').waitFor();
    await page.getByRole('tab', { name: 'Team' }).click();

    await page.waitForURL('**/login', { timeout: 15_000 });
    expect(service.callsTo('POST /api/auth/logout')).toHaveLength(1);
    expect(await page.evaluate(() => localStorage.getItem('zarn-access-token'))).toBeNull();
    await page.context().close();
  });
});
