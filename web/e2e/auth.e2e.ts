// The sign-in screens in Chromium against the built client, with the service
// answered by the test.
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

async function open(path: string, answers: Answers = {}, token?: string): Promise<{ page: Page; service: StandIn }> {
  const { page } = await fixture.newPage(token === undefined ? {} : { token });
  const service = await standInService(page, fixture.site.origin, answers);
  await page.goto(fixture.site.origin + path);
  return { page, service };
}

const pathOf = (page: Page) => new URL(page.url()).pathname;
const token = (page: Page) => page.evaluate(() => localStorage.getItem('zarn-access-token'));

describe('LoginScreen', () => {
  it('trims the e-mail, sends the password as typed, and replaces /login in the history', async () => {
    const { page, service } = await open('/login', {
      'POST /api/auth/app-login': { json: { accessToken: 'tok-1', user: signedInUser } },
    });
    const email = page.getByPlaceholder('Work email');
    await expect.poll(() => email.evaluate((el) => el === document.activeElement)).toBe(true);
    const historyBefore = await page.evaluate(() => history.length);

    await email.fill('  ana@acme.test \t');
    await page.getByPlaceholder('Password').fill('  s3cret pass ');
    await page.getByRole('button', { name: 'Log in' }).click();

    await page.waitForURL('**/ask');
    expect(service.callsTo('POST /api/auth/app-login').map((c) => c.body)).toEqual([
      { email: 'ana@acme.test', password: '  s3cret pass ' },
    ]);
    expect(await token(page)).toBe('tok-1');
    expect(await page.evaluate(() => history.length)).toBe(historyBefore);
    await page.context().close();
  });

  it('keeps the button off until both fields hold something', async () => {
    const { page } = await open('/login');
    const button = page.getByRole('button', { name: 'Log in' });
    await page.getByPlaceholder('Work email').fill('   ');
    await page.getByPlaceholder('Password').fill('x');
    expect(await button.isDisabled()).toBe(true);
    await page.getByPlaceholder('Work email').fill('a@b.co');
    expect(await button.isEnabled()).toBe(true);
    await page.getByPlaceholder('Password').fill('');
    expect(await button.isDisabled()).toBe(true);
    await page.context().close();
  });

  it.each([
    [true, '/settings'],
    [false, '/welcome'],
  ])('with onboarded %s and a refused /settings, lands on %s', async (onboarded, landing) => {
    // No token: the gate sends /settings to /login and hands over `from`.
    const { page } = await open('/settings?tab=account', {
      'POST /api/auth/app-login': { json: { accessToken: 'tok-2', user: { ...signedInUser, onboarded } } },
      'GET /api/auth/me': { json: { user: { ...signedInUser, onboarded } } },
    });
    await page.waitForURL('**/login');
    await page.getByPlaceholder('Work email').fill('ana@acme.test');
    await page.getByPlaceholder('Password').fill('whatever1');
    await page.getByPlaceholder('Password').press('Enter');
    await expect.poll(() => pathOf(page)).toBe(landing);
    await page.context().close();
  });

  it("shows the service's words for a refused password and does not try a renewal", async () => {
    const { page, service } = await open('/login', {
      'POST /api/auth/app-login': { status: 401, json: { error: 'That email and password do not match.' } },
    });
    await page.getByPlaceholder('Work email').fill('ana@acme.test');
    await page.getByPlaceholder('Password').fill('wrong-one');
    await page.getByRole('button', { name: 'Log in' }).click();
    await page.getByText('That email and password do not match.').waitFor();
    expect(service.callsTo('POST /api/auth/refresh')).toEqual([]);
    expect(pathOf(page)).toBe('/login');
    expect(await page.getByRole('button', { name: 'Log in' }).isEnabled()).toBe(true);
    await page.context().close();
  });

  it('shows the status digits when the service answers an error without words', async () => {
    const { page } = await open('/login', { 'POST /api/auth/app-login': { status: 500, json: { error: '' } } });
    await page.getByPlaceholder('Work email').fill('ana@acme.test');
    await page.getByPlaceholder('Password').fill('pw');
    await page.getByRole('button', { name: 'Log in' }).click();
    await page.getByRole('alert').waitFor();
    expect(await page.getByRole('alert').textContent()).toBe('500');
    await page.context().close();
  });
});

describe('SignupScreen', () => {
  it('without an invite shows "Invite needed" and asks nothing', async () => {
    const { page, service } = await open('/signup');
    await page.getByRole('heading', { name: 'Invite needed' }).waitFor();
    await page.getByRole('link', { name: 'Join the waitlist' }).waitFor();
    expect(service.calls.filter((c) => c.path.startsWith('/api/invites'))).toEqual([]);
    await page.context().close();
  });

  it.each([
    ['valid but without an address', { json: { valid: true, email: '' } }],
    ['not valid', { json: { valid: false, email: 'a@b.co' } }],
    ['refused', { status: 404, json: { error: 'Not found' } }],
  ])('treats an invitation that is %s as invalid', async (_, reply) => {
    const { page, service } = await open('/signup?invite=tk-9', { 'GET /api/invites/validate/tk-9': reply });
    await page.getByRole('heading', { name: 'Invite needed' }).waitFor();
    expect(service.callsTo('GET /api/invites/validate/tk-9')).toHaveLength(1);
    await page.context().close();
  });

  it('in join mode names the workspace, has no company field and sends no orgName', async () => {
    const { page, service } = await open('/signup?invite=join-1', {
      'GET /api/invites/validate/join-1': { json: { valid: true, email: 'bo@acme.test', mode: 'join', orgName: 'Acme' } },
      'POST /api/auth/signup': { json: { accessToken: 'tok-3', user: { ...signedInUser, onboarded: true } } },
    });
    await page.getByText('You are joining Acme.').waitFor();
    expect(await page.getByPlaceholder('Company or team name').count()).toBe(0);
    expect(await page.getByLabel('Invited email').inputValue()).toBe('bo@acme.test');

    await page.getByPlaceholder('Your name').fill('  Bo  ');
    await page.getByPlaceholder('Password (8+ characters)').fill('12345678');
    await page.getByRole('button', { name: 'Join the workspace' }).click();
    // Even an onboarded person starts with the wizard after signing up.
    await page.waitForURL('**/welcome');
    expect(service.callsTo('POST /api/auth/signup').map((c) => c.body)).toEqual([
      { inviteToken: 'join-1', password: '12345678', name: 'Bo' },
    ]);
    await page.context().close();
  });

  it('asks for a company in new-org mode and enables at 8 password characters, not 7', async () => {
    const { page, service } = await open('/signup?invite=new-1', {
      'GET /api/invites/validate/new-1': { json: { valid: true, email: 'cy@new.test' } },
      'POST /api/auth/signup': { status: 409, json: { error: 'This invite was already used.' } },
    });
    await page.getByText('Create your account and set up your workspace.').waitFor();
    const button = page.getByRole('button', { name: 'Create workspace' });
    await page.getByPlaceholder('Password (8+ characters)').fill('12345678');
    expect(await button.isDisabled()).toBe(true); // no company yet
    await page.getByPlaceholder('Company or team name').fill('  New Co ');
    await page.getByPlaceholder('Password (8+ characters)').fill('1234567');
    expect(await button.isDisabled()).toBe(true);
    await page.getByPlaceholder('Password (8+ characters)').fill('12345678');
    expect(await button.isEnabled()).toBe(true);

    await button.click();
    await page.getByText('This invite was already used.').waitFor();
    expect(service.callsTo('POST /api/auth/signup').map((c) => c.body)).toEqual([
      { inviteToken: 'new-1', password: '12345678', orgName: 'New Co' },
    ]);
    await page.context().close();
  });

  it('checks again when the invite in the address changes', async () => {
    const { page } = await open('/signup?invite=bad', {
      'GET /api/invites/validate/bad': { json: { valid: false } },
      'GET /api/invites/validate/good': { json: { valid: true, email: 'di@acme.test', mode: 'join', orgName: 'Acme' } },
    });
    await page.getByRole('heading', { name: 'Invite needed' }).waitFor();
    // An in-app navigation: same screen, new parameter.
    await page.evaluate(() => {
      history.pushState(null, '', '/signup?invite=good');
      dispatchEvent(new PopStateEvent('popstate'));
    });
    await page.getByText('You are joining Acme.').waitFor();
    await page.context().close();
  });
});

describe('ResetPasswordScreen', () => {
  it('enables at 8 characters, refuses different passwords without a request, then resets', async () => {
    const { page, service } = await open('/reset?token=rt-1', { 'POST /api/auth/reset': { json: {} } });
    const button = page.getByRole('button', { name: 'Set new password' });
    const first = page.getByPlaceholder('New password (8+ characters)');
    await first.fill('1234567');
    expect(await button.isDisabled()).toBe(true);
    await first.fill('12345678');
    expect(await button.isEnabled()).toBe(true);

    await page.getByPlaceholder('Repeat it').fill('12345679');
    await button.click();
    await page.getByText('Passwords do not match.').waitFor();
    expect(service.callsTo('POST /api/auth/reset')).toEqual([]);

    await page.getByPlaceholder('Repeat it').fill('12345678');
    await button.click();
    await page.waitForURL('**/login');
    expect(service.callsTo('POST /api/auth/reset').map((c) => c.body)).toEqual([{ token: 'rt-1', password: '12345678' }]);
    await page.context().close();
  });

  it('without a token says so and offers no form', async () => {
    const { page } = await open('/reset');
    await page.getByText('This link is missing its token. Open the link from your email.').waitFor();
    expect(await page.getByRole('button', { name: 'Set new password' }).count()).toBe(0);
    await page.context().close();
  });
});

describe('ForgotPasswordScreen', () => {
  async function sendFor(reply: Answers[string]) {
    const { page, service } = await open('/forgot', { 'POST /api/auth/forgot': reply });
    await page.getByPlaceholder('Work email').fill('  who@acme.test ');
    await page.getByRole('button', { name: 'Send reset link' }).click();
    await page.getByRole('link', { name: 'Back to login' }).waitFor();
    const text = await page.locator('main').innerText();
    const bodies = service.callsTo('POST /api/auth/forgot').map((c) => c.body);
    await page.context().close();
    return { text, bodies };
  }

  it('looks the same whether the address is known, unknown or the service fails', async () => {
    const known = await sendFor({ json: {} });
    const unknown = await sendFor({ status: 404, json: { error: 'No such account' } });
    const down = await sendFor({ abort: true });
    expect(known.text).toContain('If that email has an account, a reset link is on its way.');
    expect(unknown.text).toBe(known.text);
    expect(down.text).toBe(known.text);
    expect(known.bodies).toEqual([{ email: 'who@acme.test' }]);
  });
});
