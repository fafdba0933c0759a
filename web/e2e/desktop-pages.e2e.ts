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

describe('splash layout', () => {
  it('stacks mark, name, tagline, status and track at their sizes and gaps', async () => {
    const { context, page } = await fixture.newPage({ viewport: { width: 440, height: 320 } });
    await page.goto(`${fixture.site.origin}/splash`);
    await page.locator('.splash-mark-logo').evaluate((img: HTMLImageElement) => img.decode());
    const layout = await page.evaluate(() => {
      const box = (selector: string) => document.querySelector(selector)!.getBoundingClientRect();
      const [mark, name, tagline, status, track] = [
        '.splash-mark',
        '.splash-name',
        '.splash-tagline',
        '.splash-status',
        '.splash-track',
      ].map(box);
      const round = (n: number) => Math.round(n * 10) / 10;
      const column = [mark, name, tagline, status, track].map((r) => round(r.left + r.width / 2));
      return {
        mark: [mark.width, mark.height],
        // The layout height: the beat's scale changes only the painted box.
        logoHeight: document.querySelector<HTMLImageElement>('.splash-mark-logo')!.offsetHeight,
        gaps: [name.top - mark.bottom, tagline.top - name.bottom, status.top - tagline.bottom, track.top - status.bottom].map(round),
        statusHeight: status.height,
        track: [track.width, track.height],
        centred: column.every((x) => x === 220),
        corner: getComputedStyle(document.querySelector('.splash')!).borderRadius,
      };
    });
    expect(layout).toEqual({
      mark: [96, 96],
      logoHeight: 56,
      gaps: [24, 2, 20, 12],
      statusHeight: 16,
      track: [160, 4],
      centred: true,
      corner: '20px',
    });
    await context.close();
  });
});

describe('document background', () => {
  const backgrounds = (page: Page) =>
    page.evaluate(() => ({
      html: getComputedStyle(document.documentElement).backgroundColor,
      body: getComputedStyle(document.body).backgroundColor,
    }));

  // These windows open before anyone has signed in: besides staying
  // unpainted, they must not reach for the service.
  it.each(['/draw', '/splash'])('%s leaves the document unpainted and asks no service', async (path) => {
    const { context, page } = await fixture.newPage();
    const requested: string[] = [];
    page.on('request', (request) => requested.push(request.url()));
    await page.goto(`${fixture.site.origin}${path}`, { waitUntil: 'networkidle' });
    await page.waitForSelector(path === '/draw' ? 'svg.draw-canvas' : '.splash');
    expect(await backgrounds(page)).toEqual({ html: 'rgba(0, 0, 0, 0)', body: 'rgba(0, 0, 0, 0)' });
    const elsewhere = requested.filter((url) => {
      const { origin, pathname } = new URL(url);
      return origin !== fixture.site.origin || pathname.startsWith('/api');
    });
    expect(requested.length).toBeGreaterThan(1);
    expect(elsewhere).toEqual([]);
    await context.close();
  });

  it('is unpainted on /splash before any script of the bundle has run', async () => {
    const { context, page } = await fixture.newPage();
    // With the bundle's scripts held back only the entry page itself and its
    // style sheet act: this is what a transparent window shows first.
    await page.route('**/assets/*.js', (route) => route.abort());
    await page.goto(`${fixture.site.origin}/splash`);
    await page.waitForFunction(() => getComputedStyle(document.body).fontFamily.includes('Inter'));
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

describe('style sheet', () => {
  // The browser drops a declaration it cannot parse without a word, so the
  // tokens and animations are read back as the built style sheet applies them.
  it('defines the colour tokens and runs each named animation as designed', async () => {
    const { context, page } = await fixture.newPage();
    await page.goto(`${fixture.site.origin}/splash`);
    await page.waitForSelector('.splash');
    const applied = await page.evaluate(() => {
      const root = getComputedStyle(document.documentElement);
      const tokens = Object.fromEntries(
        [
          'foreground',
          'oai-text-primary',
          'oai-text-secondary',
          'oai-text-tertiary',
          'oai-bg-tertiary',
          'oai-border',
          'brand-blue',
          'brand-olive',
          'brand-olive-ink',
          'brand-coral',
        ].map((name) => [name, root.getPropertyValue(`--${name}`).trim()]),
      );
      const host = document.createElement('div');
      document.body.append(host);
      const animations = Object.fromEntries(
        ['skeleton', 'fade-in', 'dot', 'zarn-pulse', 'zarn-beat', 'zarn-load', 'spin', 'ping', 'pulse'].map((name) => {
          const element = document.createElement('span');
          element.className = name;
          host.append(element);
          const style = getComputedStyle(element);
          return [name, `${style.animationName} ${style.animationDuration} ${style.animationIterationCount}`];
        }),
      );
      const keyframes = new Set<string>();
      const visit = (rules: CSSRuleList) => {
        for (const rule of Array.from(rules)) {
          if (rule instanceof CSSKeyframesRule) keyframes.add(rule.name);
          if ('cssRules' in rule && !(rule instanceof CSSKeyframesRule)) visit((rule as CSSGroupingRule).cssRules);
        }
      };
      for (const sheet of Array.from(document.styleSheets)) visit(sheet.cssRules);
      const dots = [1, 2, 3].map(() => {
        const dot = document.createElement('span');
        dot.className = 'dot';
        return dot;
      });
      const row = document.createElement('div');
      row.append(...dots);
      host.append(row);
      return {
        tokens,
        animations,
        missingKeyframes: Object.values(animations)
          .map((value) => value.split(' ')[0])
          .filter((name) => !keyframes.has(name)),
        dotDelays: dots.map((dot) => getComputedStyle(dot).animationDelay),
        spinEasing: getComputedStyle(host.querySelector('.spin')!).animationTimingFunction,
        skeletonRadius: getComputedStyle(host.querySelector('.skeleton')!).borderRadius,
        loadWidth: (() => {
          const track = document.createElement('div');
          track.style.width = '200px';
          track.innerHTML = '<div class="zarn-load"></div>';
          host.append(track);
          return track.firstElementChild!.getBoundingClientRect().width;
        })(),
      };
    });
    expect(applied).toEqual({
      tokens: {
        foreground: '#0d0d0d',
        'oai-text-primary': '#0d0d0d',
        'oai-text-secondary': '#5d5d5d',
        'oai-text-tertiary': '#757575',
        'oai-bg-tertiary': '#f3f3f3',
        'oai-border': '#00000012',
        'brand-blue': '#5b7aa5',
        'brand-olive': '#9ea64c',
        'brand-olive-ink': '#6f7826',
        'brand-coral': '#d76b6b',
      },
      animations: {
        skeleton: 'skeleton 1.4s infinite',
        'fade-in': 'fade-in 0.35s 1',
        dot: 'dot 1.2s infinite',
        'zarn-pulse': 'zarn-pulse 1.4s infinite',
        'zarn-beat': 'zarn-beat 1.5s infinite',
        'zarn-load': 'zarn-load 1.4s infinite',
        spin: 'spin 1s infinite',
        ping: 'ping 1s infinite',
        pulse: 'pulse 2s infinite',
      },
      missingKeyframes: [],
      dotDelays: ['0s', '0.15s', '0.3s'],
      spinEasing: 'linear',
      skeletonRadius: '6px',
      loadWidth: 80,
    });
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
