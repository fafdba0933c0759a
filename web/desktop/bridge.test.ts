import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { ZarnShell } from './shellGlobal';

// Counts real loads of the page-side bridge module: the factory only runs when
// something actually imports it.
const bridgeModuleLoads = vi.hoisted(() => ({ count: 0 }));
vi.mock('./shellBridge', async (importOriginal) => {
  bridgeModuleLoads.count += 1;
  return importOriginal();
});

type Bridge = typeof import('./bridge');

async function freshBridge(): Promise<Bridge> {
  vi.resetModules();
  return import('./bridge');
}

function fakeShell(invoke: ZarnShell['invoke']) {
  const shell = { invoke: vi.fn(invoke), listen: vi.fn(() => () => {}) };
  window.__ZARN_SHELL__ = shell;
  return shell;
}

beforeEach(() => {
  bridgeModuleLoads.count = 0;
});

afterEach(() => {
  delete window.__ZARN_SHELL__;
});

describe('callNative', () => {
  it('answers null outside the shell without loading the bridge module', async () => {
    const { callNative, inDesktopShell } = await freshBridge();
    expect(inDesktopShell()).toBe(false);
    expect(await callNative('screen_size')).toBeNull();
    expect(await callNative('capture_screen', {})).toBeNull();
    expect(bridgeModuleLoads.count).toBe(0);
  });

  it('passes the command and its arguments to the shell and answers the result', async () => {
    const shell = fakeShell(async () => [1440, 900]);
    const { callNative } = await freshBridge();
    expect(await callNative('screen_size')).toEqual([1440, 900]);
    expect(await callNative('type_text', { text: 'hi' })).toEqual([1440, 900]);
    expect(shell.invoke.mock.calls).toEqual([
      ['screen_size', {}],
      ['type_text', { text: 'hi' }],
    ]);
    expect(bridgeModuleLoads.count).toBe(1);
  });

  it('turns a rejected command into null and a warning naming it', async () => {
    const failure = new Error('unknown key Enter');
    fakeShell(async () => {
      throw failure;
    });
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const { callNative, pressKey } = await freshBridge();

    expect(await callNative('press_key', { key: 'Enter' })).toBeNull();
    expect(await pressKey('Enter')).toBeNull();
    expect(warn).toHaveBeenCalledTimes(2);
    expect(warn).toHaveBeenCalledWith('invoke failed', 'press_key', failure);
  });
});

describe('typed wrappers', () => {
  // Halves round upward, also below zero: the shell refuses fractional points.
  it.each([
    ['moveMouse', (b: Bridge) => b.moveMouse(10.5, 20.4), 'move_mouse', { x: 11, y: 20 }],
    ['clickAt', (b: Bridge) => b.clickAt(-10.5, 99.5), 'click_at', { x: -10, y: 100 }],
    ['doubleClickAt', (b: Bridge) => b.doubleClickAt(0.49, -0.51), 'double_click_at', { x: 0, y: -1 }],
    ['scrollBy', (b: Bridge) => b.scrollBy(-120), 'scroll', { amount: -120 }],
    ['scrollBy half', (b: Bridge) => b.scrollBy(2.5), 'scroll', { amount: 3 }],
    ['typeText', (b: Bridge) => b.typeText('héllo'), 'type_text', { text: 'héllo' }],
    ['pressKey', (b: Bridge) => b.pressKey('Return'), 'press_key', { key: 'Return' }],
    ['drawOverlay', (b: Bridge) => b.drawOverlay([{ kind: 'dot', x: 1.5, y: 2 }]), 'draw_overlay', { shapes: [{ kind: 'dot', x: 1.5, y: 2 }] }],
    ['clearOverlay', (b: Bridge) => b.clearOverlay(), 'clear_overlay', {}],
    ['appReady', (b: Bridge) => b.appReady(), 'app_ready', {}],
  ] as const)('%s sends %s', async (_name, call, command, args) => {
    const shell = fakeShell(async () => null);
    const bridge = await freshBridge();
    expect(await call(bridge)).toBeNull();
    expect(shell.invoke).toHaveBeenCalledWith(command, args);
  });

  it.each([
    [[1440, 900], { w: 1440, h: 900 }],
    [[1512, 982.5], { w: 1512, h: 982.5 }],
    [null, null],
    [[1440], null],
    ['1440x900', null],
    [['1440', '900'], null],
  ])('getScreenSize reads %j as %j', async (answer, expected) => {
    fakeShell(async () => answer);
    const { getScreenSize } = await freshBridge();
    expect(await getScreenSize()).toEqual(expected);
  });
});

describe('readFrontmost', () => {
  it.each([
    ['Firefox||Inbox — Mail', { app: 'Firefox', window: 'Inbox — Mail' }],
    ['Terminal||', { app: 'Terminal', window: '' }],
    ['||Untitled', { app: 'Unknown', window: 'Untitled' }],
    ['Unknown||', { app: 'Unknown', window: '' }],
    ['Editor', { app: 'Editor', window: '' }],
    ['Editor||a||b', { app: 'Editor', window: 'a||b' }],
    ['', null],
    [null, null],
  ])('%j gives %j', async (answer, expected) => {
    fakeShell(async () => answer);
    const { readFrontmost } = await freshBridge();
    expect(await readFrontmost()).toEqual(expected);
  });
});

describe('sampleFrontmost', () => {
  it('walks the demo list cyclically outside the shell', async () => {
    const { sampleFrontmost, DEMO_FRONTMOST } = await freshBridge();
    const apps: string[] = [];
    for (let i = 0; i < 9; i += 1) apps.push((await sampleFrontmost()).app);
    expect(apps).toEqual([
      'Google Chrome',
      'Notion',
      'Slack',
      '1Password',
      'Figma',
      'Messages',
      'Google Docs',
      'Google Chrome',
      'Notion',
    ]);
    expect(DEMO_FRONTMOST.every((pair) => pair.window !== '')).toBe(true);
  });

  it('prefers the real answer and falls back to the next demo pair when it is empty', async () => {
    const answers = ['Files||Downloads', ''];
    fakeShell(async () => answers.shift() ?? null);
    const { sampleFrontmost } = await freshBridge();
    expect(await sampleFrontmost()).toEqual({ app: 'Files', window: 'Downloads' });
    expect((await sampleFrontmost()).app).toBe('Google Chrome');
  });
});

describe('shortLabel', () => {
  it.each([
    ['', ''],
    [undefined, ''],
    ['Opening the settings page now.', 'Opening the settings page'],
    ['Done!', 'Done'],
    ['Really?!', 'Really'],
    ['Wait... what?', 'Wait... what'],
    ['one two three four five six', 'one two three four'],
    // Split at single spaces: a double space leaves an empty piece that counts.
    ['a  b c d', 'a  b c'],
    // Operator JSON is not typed: a number must not throw inside the loop.
    [42, '42'],
    [null, ''],
  ])('%j → %j', async (text, expected) => {
    const { shortLabel } = await freshBridge();
    expect(shortLabel(text)).toBe(expected);
  });
});
