// The team and roles tabs in Chromium against the built client, signed in as
// the workspace owner, with the service answered by the test.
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

function orgRecord() {
  return {
    org: { name: 'Acme' },
    yourRole: 'owner',
    members: [
      { id: 'u-owner', name: 'Ana Lima', email: 'ana@acme.test', orgRole: 'owner', customRoleId: null },
      { id: 'u-admin', name: '', email: 'ben@acme.test', orgRole: 'admin', customRoleId: null },
      { id: 'u-kim', name: 'Kim', email: 'kim@acme.test', orgRole: 'member', customRoleId: 'r-1' },
    ],
    invites: [{ id: 'i-1', email: 'new@acme.test', orgRole: 'member', link: 'https://app.test/signup?invite=x' }],
    roles: [
      { id: 'r-1', name: 'Knowledge steward', description: 'Keeps memory tidy', capabilities: ['memory.govern', 'billing.view'] },
    ],
    allCapabilities: ['memory.contribute', 'memory.govern', 'team.invite', 'billing.view'],
  };
}

async function open(path: string, answers: Answers = {}): Promise<{ page: Page; service: StandIn }> {
  const { page } = await fixture.newPage({ token: 'tok-team' });
  const service = await standInService(page, fixture.site.origin, { 'GET /api/org': { json: orgRecord() }, ...answers });
  await page.goto(fixture.site.origin + path);
  return { page, service };
}

const row = (page: Page, email: string) => page.locator('li.team-member', { hasText: email });

describe('TeamPanel', () => {
  it('draws the owner, yourself, admins and members with the controls each may have', async () => {
    const { page } = await open('/settings');
    await page.getByText('You are the owner of this workspace.').waitFor();
    await page.getByRole('heading', { name: 'Members · 3' }).waitFor();

    const you = row(page, 'ana@acme.test');
    expect(await you.innerText()).toContain('(you)');
    expect(await you.locator('select').count()).toBe(0);
    expect(await you.getByRole('button', { name: 'Remove' }).count()).toBe(0);

    const admin = row(page, 'ben@acme.test');
    expect(await admin.getByLabel('Role of ben@acme.test').locator('option').allTextContents()).toEqual(['member', 'admin']);
    expect(await admin.getByLabel('Custom role of ben@acme.test').count()).toBe(0);

    const kim = row(page, 'kim@acme.test');
    expect(await kim.getByLabel('Custom role of kim@acme.test').inputValue()).toBe('r-1');
    expect(await page.getByRole('button', { name: 'Copy link' }).count()).toBe(1);
    await page.context().close();
  });

  it('invites with the chosen role, empties the field at once and keeps the role', async () => {
    let release!: () => void;
    const held = new Promise<void>((done) => (release = done));
    const { page, service } = await open('/settings?tab=team', { 'POST /api/org/invites': { json: {}, after: held } });
    const field = page.getByLabel('Teammate email');
    const send = page.getByRole('button', { name: 'Send invite' });

    await field.fill('nobody@acme');
    expect(await send.isDisabled()).toBe(true);
    await field.fill('  dee@acme.test ');
    await page.getByLabel('Role for the invitee').selectOption('admin');
    await send.click();

    await page.getByRole('button', { name: 'Inviting…' }).waitFor();
    expect(await field.inputValue()).toBe('');
    const orgLoadsBefore = service.callsTo('GET /api/org').length;
    release();
    await page.getByRole('button', { name: 'Send invite' }).waitFor();
    expect(service.callsTo('POST /api/org/invites').map((c) => c.body)).toEqual([{ email: 'dee@acme.test', orgRole: 'admin' }]);
    await expect.poll(() => service.callsTo('GET /api/org').length).toBeGreaterThan(orgLoadsBefore);
    expect(await page.getByLabel('Role for the invitee').inputValue()).toBe('admin');
    await page.context().close();
  });

  it('removes a member only after the confirmation, and shows a failed action in the box', async () => {
    const { page, service } = await open('/settings', {
      'DELETE /api/org/members/u-admin': { status: 403, json: { error: 'Only the owner may remove admins.' } },
    });
    await row(page, 'ben@acme.test').getByRole('button', { name: 'Remove' }).click();
    const dialog = page.getByRole('alertdialog');
    await dialog.getByText('Remove ben@acme.test?').waitFor();
    await dialog.getByRole('button', { name: 'Cancel' }).click();
    expect(service.callsTo('DELETE /api/org/members/u-admin')).toEqual([]);

    await row(page, 'ben@acme.test').getByRole('button', { name: 'Remove' }).click();
    await page.getByRole('alertdialog').getByRole('button', { name: 'Remove member' }).click();
    await page.getByText('Only the owner may remove admins.').waitFor();
    expect(service.callsTo('DELETE /api/org/members/u-admin')).toHaveLength(1);
    await page.context().close();
  });

  it('changes a role, clears a custom role and revokes an invitation, reloading after each', async () => {
    const { page, service } = await open('/settings');
    await page.getByRole('heading', { name: 'Members · 3' }).waitFor();
    const steps: [string, () => Promise<unknown>, unknown][] = [
      ['PATCH /api/org/members/u-admin', () => page.getByLabel('Role of ben@acme.test').selectOption('member'), { orgRole: 'member' }],
      ['PATCH /api/org/members/u-kim', () => page.getByLabel('Custom role of kim@acme.test').selectOption(''), { customRoleId: null }],
      ['POST /api/org/invites/i-1/revoke', () => page.getByRole('button', { name: 'Revoke' }).click(), {}],
    ];
    for (const [key, act, body] of steps) {
      const loadsBefore = service.callsTo('GET /api/org').length;
      await act();
      await expect.poll(() => service.callsTo(key).map((c) => c.body)).toEqual([body]);
      await expect.poll(() => service.callsTo('GET /api/org').length).toBeGreaterThan(loadsBefore);
    }
    await page.context().close();
  });

  it('waits for the user check instead of flashing the demo notice, and offers a retry when the workspace fails to load', async () => {
    let release!: () => void;
    const held = new Promise<void>((done) => (release = done));
    let userChecks = 0;
    let orgUp = false;
    const { page, service } = await open('/settings', {
      // The gate's check passes at once; the layout's own check is held back.
      'GET /api/auth/me': () => ({ json: { user: signedInUser }, after: ++userChecks === 1 ? undefined : held }),
      'GET /api/org': () => (orgUp ? { json: orgRecord() } : { status: 503, json: { error: 'Service is resting.' } }),
    });
    await expect.poll(() => service.callsTo('GET /api/auth/me').length).toBe(2);
    await page.getByTestId('skeleton-panel').first().waitFor();
    expect(await page.getByText('team management is unavailable in demo mode', { exact: false }).count()).toBe(0);

    release();
    await page.getByText('Service is resting.').waitFor();
    orgUp = true;
    await page.getByRole('button', { name: 'Try again' }).click();
    await page.getByRole('heading', { name: 'Members · 3' }).waitFor();
    expect(await page.getByText('Service is resting.').count()).toBe(0);
    await page.context().close();
  });

  it('renames with the trimmed name; Escape leaves it alone', async () => {
    const { page, service } = await open('/settings');
    await page.getByRole('button', { name: 'Rename' }).click();
    await page.getByLabel('Workspace name').fill('Nope');
    await page.getByLabel('Workspace name').press('Escape');
    await page.getByRole('button', { name: 'Rename' }).click();
    await page.getByLabel('Workspace name').fill('  Acme Labs  ');
    await page.getByLabel('Workspace name').press('Enter');
    await expect.poll(() => service.callsTo('PATCH /api/org').map((c) => c.body)).toEqual([{ name: 'Acme Labs' }]);
    await page.context().close();
  });
});

describe('RolesPanel', () => {
  it('shows catalogue labels and unknown keys bare, and saves keys in the order they were chosen', async () => {
    const { page, service } = await open('/settings?tab=roles', { 'PATCH /api/org/roles/r-1': { json: {} } });
    const card = page.locator('article', { hasText: 'Knowledge steward' });
    await expect.poll(() => card.locator('.role-chip').allTextContents()).toEqual(['Govern memory', 'billing.view']);

    await card.getByRole('button', { name: 'Edit' }).click();
    const toggles = page.getByRole('group', { name: 'Permissions' }).locator('.role-toggle-label');
    expect(await toggles.allTextContents()).toEqual(['Contribute memory', 'Govern memory', 'Invite teammates', 'billing.view']);
    await page.getByText('Invite teammates', { exact: true }).click();
    await page.getByText('Contribute memory', { exact: true }).click();
    await page.getByText('Govern memory', { exact: true }).click(); // off …
    await page.getByText('Govern memory', { exact: true }).click(); // … and on again, now last
    await page.getByRole('button', { name: 'Save role' }).click();

    await expect.poll(() => service.callsTo('PATCH /api/org/roles/r-1').map((c) => c.body)).toEqual([
      {
        name: 'Knowledge steward',
        description: 'Keeps memory tidy',
        capabilities: ['billing.view', 'team.invite', 'memory.contribute', 'memory.govern'],
      },
    ]);
    await page.getByRole('button', { name: 'New role' }).waitFor();
    await page.context().close();
  });

  it('creates a role without capabilities and keeps the editor open when saving fails', async () => {
    const empty = { ...orgRecord(), roles: undefined };
    let fail = true;
    const { page, service } = await open('/settings?tab=roles', {
      'GET /api/org': { json: empty },
      'POST /api/org/roles': () => (fail ? { status: 500, json: {} } : { json: {} }),
    });
    await page.getByText('No custom roles yet.', { exact: false }).waitFor();
    await page.getByRole('button', { name: 'New role' }).click();
    const create = page.getByRole('button', { name: 'Create role' });
    expect(await create.isDisabled()).toBe(true);
    await page.getByPlaceholder('Role name, e.g. Knowledge steward').fill('  Reader ');
    await create.click();
    await page.getByText('500').waitFor();
    expect(await page.getByPlaceholder('Role name, e.g. Knowledge steward').inputValue()).toBe('  Reader ');

    fail = false;
    await create.click();
    await expect.poll(() => service.callsTo('POST /api/org/roles').map((c) => c.body)).toEqual([
      { name: 'Reader', description: '', capabilities: [] },
      { name: 'Reader', description: '', capabilities: [] },
    ]);
    // Saved: the editor closes (its button also reads "Saving…" meanwhile, so
    // wait for the whole editor to go).
    await expect.poll(() => page.getByPlaceholder('Role name, e.g. Knowledge steward').count()).toBe(0);
    await page.context().close();
  });

  it('deletes through the confirmation and shows a failed load in place of the list', async () => {
    let loads = 0;
    const { page, service } = await open('/settings?tab=roles', {
      'GET /api/org': () => (++loads === 1 ? { json: orgRecord() } : { status: 503, json: { error: 'Service is resting.' } }),
      'DELETE /api/org/roles/r-1': { json: {} },
    });
    await page.getByRole('button', { name: 'Delete role' }).click();
    await page.getByRole('alertdialog').getByText('Delete the Knowledge steward role?').waitFor();
    await page.getByRole('alertdialog').getByRole('button', { name: 'Delete role' }).click();
    await page.getByText('Service is resting.').waitFor();
    expect(service.callsTo('DELETE /api/org/roles/r-1')).toHaveLength(1);
    await page.context().close();
  });
});
