// Shared set-up for browser tests: the built client (dist/) served on a loopback
// port with the same fallback the shell's bundle uses (unknown paths answer
// /index.html), and Debian's Chromium driven by playwright-core.
import { createServer, type Server } from 'node:http';
import { readFile } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import { extname, join, normalize, resolve } from 'node:path';
import { chromium, type Browser, type BrowserContext, type Page } from 'playwright-core';

// ZARN_DIST lets parallel runs each test their own build.
const DIST = resolve(process.env.ZARN_DIST ?? resolve(__dirname, '../../dist'));
const CHROMIUM = process.env.ZARN_CHROMIUM ?? '/usr/bin/chromium';

const MIME: Record<string, string> = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.svg': 'image/svg+xml',
  '.woff2': 'font/woff2',
  '.json': 'application/json',
};

export interface StaticSite {
  origin: string;
  close(): Promise<void>;
}

export async function serveDist(): Promise<StaticSite> {
  if (!existsSync(join(DIST, 'index.html'))) {
    throw new Error(`no built client in ${DIST}: run "npm run build" first`);
  }
  const server: Server = createServer(async (req, res) => {
    const pathname = decodeURIComponent(new URL(req.url ?? '/', 'http://x').pathname);
    const candidate = normalize(join(DIST, pathname));
    const inside = candidate.startsWith(DIST + '/') && existsSync(candidate) && extname(candidate) !== '';
    const file = inside ? candidate : join(DIST, 'index.html');
    res.setHeader('content-type', MIME[extname(file)] ?? 'application/octet-stream');
    res.end(await readFile(file));
  });
  await new Promise<void>((done) => server.listen(0, '127.0.0.1', done));
  const address = server.address();
  if (address === null || typeof address === 'string') throw new Error('no port');
  return {
    origin: `http://127.0.0.1:${address.port}`,
    close: () => new Promise((done) => server.close(() => done())),
  };
}

export async function launchChromium(): Promise<Browser> {
  return chromium.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
}

export interface BrowserFixture {
  site: StaticSite;
  browser: Browser;
  /** A fresh context (own local storage) and page. */
  newPage(options?: { token?: string; viewport?: { width: number; height: number } }): Promise<{ context: BrowserContext; page: Page }>;
  close(): Promise<void>;
}

/** One server and one browser for a test file; each test takes a fresh context. */
export async function startBrowserFixture(): Promise<BrowserFixture> {
  const site = await serveDist();
  const browser = await launchChromium();
  return {
    site,
    browser,
    async newPage(options = {}) {
      const context = await browser.newContext({ viewport: options.viewport ?? { width: 1200, height: 800 } });
      if (options.token !== undefined) {
        // Stored once per tab, so a later log-out or refused token is not undone
        // by the next page load.
        await context.addInitScript((token: string) => {
          if (sessionStorage.getItem('zarn-test-token-set') === null) {
            sessionStorage.setItem('zarn-test-token-set', '1');
            localStorage.setItem('zarn-access-token', token);
          }
        }, options.token);
      }
      const page = await context.newPage();
      return { context, page };
    },
    async close() {
      await browser.close();
      await site.close();
    },
  };
}
