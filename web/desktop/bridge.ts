// The web client's only road to native code. Every command goes through
// `callNative`, which turns any failure into null plus a console warning, so
// callers never need a try/catch around a native command.
import type { ShapeRecord } from './shapes';

type ShellBridgeModule = typeof import('./shellBridge');

export interface Frontmost {
  app: string;
  window: string;
}

export interface ScreenSize {
  w: number;
  h: number;
}

export function inDesktopShell(): boolean {
  return typeof window !== 'undefined' && window.__ZARN_SHELL__ != null;
}

// The bridge module is a separate script file of the bundle; fetch it once, on
// the first command, and try again later if that fetch failed.
let bridgeModule: Promise<ShellBridgeModule> | null = null;

function loadBridgeModule(): Promise<ShellBridgeModule> {
  if (bridgeModule === null) {
    bridgeModule = import('./shellBridge').catch((error: unknown) => {
      bridgeModule = null;
      throw error;
    });
  }
  return bridgeModule;
}

export async function callNative<T = unknown>(command: string, args?: Record<string, unknown>): Promise<T | null> {
  if (!inDesktopShell()) return null;
  try {
    const { invoke } = await loadBridgeModule();
    const result = await invoke<T>(command, args ?? {});
    return result ?? null;
  } catch (error) {
    console.warn('invoke failed', command, error);
    return null;
  }
}

/** Native commands take whole points; halves go up (10.5 → 11, -10.5 → -10). */
function roundPoint(value: number): number {
  return Math.round(value);
}

export async function captureScreen(): Promise<string | null> {
  const png = await callNative<unknown>('capture_screen');
  return typeof png === 'string' && png !== '' ? png : null;
}

export async function getScreenSize(): Promise<ScreenSize | null> {
  const size = await callNative<unknown>('screen_size');
  if (!Array.isArray(size) || size.length < 2) return null;
  const [w, h] = size;
  if (typeof w !== 'number' || typeof h !== 'number' || !Number.isFinite(w) || !Number.isFinite(h)) return null;
  return { w, h };
}

export async function moveMouse(x: number, y: number): Promise<null> {
  await callNative('move_mouse', { x: roundPoint(x), y: roundPoint(y) });
  return null;
}

export async function clickAt(x: number, y: number): Promise<null> {
  await callNative('click_at', { x: roundPoint(x), y: roundPoint(y) });
  return null;
}

export async function doubleClickAt(x: number, y: number): Promise<null> {
  await callNative('double_click_at', { x: roundPoint(x), y: roundPoint(y) });
  return null;
}

export async function typeText(text: string): Promise<null> {
  await callNative('type_text', { text });
  return null;
}

export async function pressKey(key: string): Promise<null> {
  await callNative('press_key', { key });
  return null;
}

/** Positive amounts scroll down, negative up, in lines. */
export async function scrollBy(amount: number): Promise<null> {
  await callNative('scroll', { amount: roundPoint(amount) });
  return null;
}

/** Shapes travel as given: the drawing page owns their interpretation. */
export async function drawOverlay(shapes: ShapeRecord[]): Promise<null> {
  await callNative('draw_overlay', { shapes });
  return null;
}

export async function clearOverlay(): Promise<null> {
  await callNative('clear_overlay');
  return null;
}

export async function appReady(): Promise<null> {
  await callNative('app_ready');
  return null;
}

/** The frontmost application as "App||Title"; null when the shell has no answer. */
export async function readFrontmost(): Promise<Frontmost | null> {
  const answer = await callNative<unknown>('frontmost');
  if (typeof answer !== 'string' || answer === '') return null;
  // Split at the first "||" only: a window title may itself contain "||" and
  // is kept whole rather than cut at its own separator.
  const separator = answer.indexOf('||');
  const app = separator === -1 ? answer : answer.slice(0, separator);
  const title = separator === -1 ? '' : answer.slice(separator + 2);
  return { app: app === '' ? 'Unknown' : app, window: title };
}

// Shown while recording outside the app (or when the shell cannot tell), so the
// companion's recorder still has something believable to list.
export const DEMO_FRONTMOST: readonly Frontmost[] = [
  { app: 'Google Chrome', window: 'Senior Product Designer — Northwind Careers' },
  { app: 'Notion', window: 'Case study: Halden Bakery rebrand' },
  { app: 'Slack', window: '#sales-pipeline — Brightfield' },
  { app: '1Password', window: 'Team Vault — Brightfield' },
  { app: 'Figma', window: 'Proposal cover — Larkspur Studio' },
  { app: 'Messages', window: 'Family' },
  { app: 'Google Docs', window: 'Proposal — Larkspur Studio website refresh' },
];

let demoFrontmostIndex = -1;

function nextDemoFrontmost(): Frontmost {
  demoFrontmostIndex = (demoFrontmostIndex + 1) % DEMO_FRONTMOST.length;
  return { ...DEMO_FRONTMOST[demoFrontmostIndex] };
}

export async function sampleFrontmost(): Promise<Frontmost> {
  if (!inDesktopShell()) return nextDemoFrontmost();
  return (await readFrontmost()) ?? nextDemoFrontmost();
}

/**
 * Redraws a base64 PNG at w × h pixels and answers the new PNG as base64.
 * Used to send the operator a capture in screen points rather than device
 * pixels, so its coordinates are the ones the input commands take.
 */
export async function scaleScreenshot(base64Png: string, w: number, h: number): Promise<string> {
  const image = new Image();
  image.src = `data:image/png;base64,${base64Png}`;
  await image.decode();
  const canvas = document.createElement('canvas');
  canvas.width = w;
  canvas.height = h;
  const context = canvas.getContext('2d');
  if (context === null) throw new Error('Canvas 2D drawing is not available.');
  context.drawImage(image, 0, 0, w, h);
  const dataUrl = canvas.toDataURL('image/png');
  return dataUrl.slice(dataUrl.indexOf(',') + 1);
}

/**
 * The first four words of a narration, without its closing punctuation. The
 * narration comes from the operator's JSON, so a number there labels the arrow
 * with its digits instead of breaking the step.
 */
export function shortLabel(text: unknown): string {
  if (text == null || text === '') return '';
  return String(text).replace(/[.?!]+$/, '').split(' ').slice(0, 4).join(' ');
}
