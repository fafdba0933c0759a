// The drawing and splash pages and the bridge's image scaling, in Debian's
// Chromium against the built client.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { startBrowserFixture, type BrowserFixture } from './support/browser';
import { bundleAsGlobal } from './support/bundleModule';

let fixture: BrowserFixture;

beforeAll(async () => {
  fixture = await startBrowserFixture();
});

afterAll(async () => {
  await fixture?.close();
});

// Stands in for the object the desktop shell injects at document start: it
// keeps the listeners so the test can emit "annotate" as the shell would.
function fakeShellScript() {
  const listeners = new Map<string, Set<(payload: unknown) => void>>();
  (window as unknown as Record<string, unknown>).__ZARN_SHELL__ = {
    invoke: async () => null,
    listen(event: string, handler: (payload: unknown) => void) {
      if (!listeners.has(event)) listeners.set(event, new Set());
      listeners.get(event)!.add(handler);
      return () => listeners.get(event)!.delete(handler);
    },
    __emit(event: string, payload: unknown) {
      listeners.get(event)?.forEach((handler) => handler(payload));
    },
    __listenerCount: (event: string) => listeners.get(event)?.size ?? 0,
  };
}

async function openDrawPageInShell(): Promise<Page> {
  const { context, page } = await fixture.newPage();
  await context.addInitScript(fakeShellScript);
  await page.goto(`${fixture.site.origin}/draw`);
  await page.waitForFunction(() => (window as any).__ZARN_SHELL__.__listenerCount('annotate') === 1);
  return page;
}

async function emitAnnotate(page: Page, payload: unknown): Promise<void> {
  await page.evaluate((shapes) => (window as any).__ZARN_SHELL__.__emit('annotate', shapes), payload);
}

const drawnKinds = (page: Page) => page.$$eval('svg.draw-canvas [data-kind]', (groups) => groups.map((g) => g.getAttribute('data-kind')));

describe('drawing page', () => {
  it('shows the fallback preview in an ordinary browser', async () => {
    const { context, page } = await fixture.newPage();
    await page.goto(`${fixture.site.origin}/draw`);
    await page.getByText('click this').waitFor();
    expect(await drawnKinds(page)).toEqual(['box', 'arrow']);
    expect(await page.locator('[data-kind="box"] .caption-pill text').textContent()).toBe('here');
    await context.close();
  });

  it('sizes caption pills by their text', async () => {
    const page = await openDrawPageInShell();
    await emitAnnotate(page, [
      { kind: 'arrow', x: 600, y: 400, text: 'x'.repeat(30) },
      { kind: 'arrow', x: 900, y: 500, text: 'ok' },
    ]);
    await page.locator('.caption-pill').nth(1).waitFor();
    const widths = await page.$$eval('.caption-pill rect', (rects) =>
      rects.map((rect) => (rect as SVGRectElement).getBBox().width),
    );
    expect(widths).toEqual([266, 44]);
    await page.context().close();
  });

  it('gives a box its default size and tinted fill, and clears on an empty list', async () => {
    const page = await openDrawPageInShell();
    await emitAnnotate(page, [
      { kind: 'box', x: 100, y: 120, color: '#9ea64c' },
      { kind: 'dot', x: 300, y: 300 },
      { kind: 'label', x: 400, y: 80, text: 'note' },
    ]);
    await page.locator('[data-kind="label"]').waitFor();
    expect(await drawnKinds(page)).toEqual(['box', 'dot', 'label']);

    const box = await page.$eval('[data-kind="box"] > rect', (rect) => {
      const { width, height } = (rect as SVGRectElement).getBBox();
      return { width, height, fill: rect.getAttribute('fill'), stroke: rect.getAttribute('stroke') };
    });
    expect(box).toEqual({ width: 200, height: 60, fill: '#9ea64c18', stroke: '#9ea64c' });

    await emitAnnotate(page, []);
    await page.waitForFunction(() => document.querySelectorAll('svg.draw-canvas [data-kind]').length === 0);
    expect(await drawnKinds(page)).toEqual([]);
    await page.context().close();
  });
});

describe('splash page', () => {
  it('cycles the status lines in order and starts again', async () => {
    const { context, page } = await fixture.newPage();
    // Record every status line from the first render on, in order: the order
    // matters here, not the timing.
    await context.addInitScript(() => {
      const lines: string[] = [];
      (window as any).__statusLines = lines;
      new MutationObserver(() => {
        const text = document.querySelector('[role="status"]')?.textContent;
        if (text && text !== lines[lines.length - 1]) lines.push(text);
      }).observe(document, { childList: true, characterData: true, subtree: true });
    });
    await page.goto(`${fixture.site.origin}/splash`);
    await page.waitForFunction(() => (window as any).__statusLines.length >= 6, null, { timeout: 15_000 });
    const seen: string[] = await page.evaluate(() => (window as any).__statusLines.slice(0, 6));
    expect(seen).toEqual([
      'Waking up…',
      'Loading your memory…',
      'Warming the hands…',
      'Almost there…',
      'Waking up…',
      'Loading your memory…',
    ]);
    await context.close();
  });
});

describe('document background', () => {
  const backgrounds = (page: Page) =>
    page.evaluate(() => ({
      html: getComputedStyle(document.documentElement).backgroundColor,
      body: getComputedStyle(document.body).backgroundColor,
    }));

  it.each(['/draw', '/splash'])('%s leaves the document unpainted', async (path) => {
    const { context, page } = await fixture.newPage();
    await page.goto(`${fixture.site.origin}${path}`);
    await page.waitForSelector(path === '/draw' ? 'svg.draw-canvas' : '.splash');
    expect(await backgrounds(page)).toEqual({ html: 'rgba(0, 0, 0, 0)', body: 'rgba(0, 0, 0, 0)' });
    await context.close();
  });

  it('paints other routes white', async () => {
    const { context, page } = await fixture.newPage();
    await page.goto(`${fixture.site.origin}/login`);
    await page.waitForFunction(() => document.styleSheets.length > 0);
    expect((await backgrounds(page)).body).toBe('rgb(255, 255, 255)');
    await context.close();
  });

  it('serves the Inter weights the style sheet names', async () => {
    const { context, page } = await fixture.newPage();
    await page.goto(`${fixture.site.origin}/splash`);
    await page.waitForSelector('.splash-name');
    const loaded = await page.evaluate(async () => {
      await Promise.all([400, 500, 600, 700].map((weight) => document.fonts.load(`${weight} 16px Inter`).catch(() => [])));
      return [...document.fonts]
        .filter((face) => face.family.replace(/["']/g, '') === 'Inter' && face.status === 'loaded')
        .map((face) => Number(face.weight))
        .sort();
    });
    expect(loaded).toEqual([400, 500, 600, 700]);
    await context.close();
  });
});

describe('scaleScreenshot', () => {
  it('redraws a capture at the requested pixel size', async () => {
    const bridgeScript = await bundleAsGlobal('desktop/bridge.ts', 'ZarnBridge');
    const { context, page } = await fixture.newPage();
    await page.goto(`${fixture.site.origin}/splash`);
    await page.addScriptTag({ content: bridgeScript });

    const scaled = await page.evaluate(async () => {
      // A 300 × 200 "capture" with a red left half and a blue right half.
      const source = document.createElement('canvas');
      source.width = 300;
      source.height = 200;
      const draw = source.getContext('2d')!;
      draw.fillStyle = '#ff0000';
      draw.fillRect(0, 0, 150, 200);
      draw.fillStyle = '#0000ff';
      draw.fillRect(150, 0, 150, 200);
      const base64 = source.toDataURL('image/png').split(',')[1];

      const answer: string = await (window as any).ZarnBridge.scaleScreenshot(base64, 150, 100);
      const image = new Image();
      image.src = `data:image/png;base64,${answer}`;
      await image.decode();
      const probe = document.createElement('canvas');
      probe.width = image.naturalWidth;
      probe.height = image.naturalHeight;
      const read = probe.getContext('2d')!;
      read.drawImage(image, 0, 0);
      return {
        prefix: answer.slice(0, 5),
        width: image.naturalWidth,
        height: image.naturalHeight,
        left: Array.from(read.getImageData(10, 50, 1, 1).data),
        right: Array.from(read.getImageData(140, 50, 1, 1).data),
      };
    });
    expect(scaled).toEqual({
      prefix: 'iVBOR', // PNG signature, no data-URL prefix left in front
      width: 150,
      height: 100,
      left: [255, 0, 0, 255],
      right: [0, 0, 255, 255],
    });
    await context.close();
  });
});
