#!/usr/bin/env node
// Draws Zarn's static images (product mark, application and bundle icons,
// feature icons, splash artwork, empty-list illustration) as SVG and renders
// them with Debian's Chromium. Run by hand after changing the artwork:
//   node tools/make-art.mjs        (from web/)
// and commit the files it writes under public/.
import { mkdir } from 'node:fs/promises';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { heartMark, appIcon } from './art/mark.mjs';
import { featureIcon, FEATURE_ICON_NAMES } from './art/icons.mjs';
import { welcomeSplash } from './art/splash.mjs';
import { emptyTidy } from './art/emptyTidy.mjs';

const PUBLIC_DIR = resolve(dirname(fileURLToPath(import.meta.url)), '../public');
const CHROMIUM = process.env.ZARN_CHROMIUM ?? '/usr/bin/chromium';

/** Every image the client serves: path under public/, pixel size, drawing. */
const IMAGES = [
  { file: 'zarn-heart-logo.png', width: 908, height: 784, svg: heartMark(908, 784) },
  { file: 'favicon-32.png', width: 32, height: 32, svg: appIcon(32) },
  { file: 'apple-touch-icon.png', width: 180, height: 180, svg: appIcon(180, { square: true }) },
  { file: 'app-icon.png', width: 1024, height: 1024, svg: appIcon(1024) },
  { file: 'app-icon-512.png', width: 512, height: 512, svg: appIcon(512) },
  // Bundle icons of the desktop shell.
  { file: 'icons/32x32.png', width: 32, height: 32, svg: appIcon(32) },
  { file: 'icons/128x128.png', width: 128, height: 128, svg: appIcon(128) },
  { file: 'icons/128x128@2x.png', width: 256, height: 256, svg: appIcon(256) },
  { file: 'icons/512x512.png', width: 512, height: 512, svg: appIcon(512) },
  { file: 'welcome-splash.png', width: 1376, height: 768, svg: welcomeSplash(1376, 768), opaque: true },
  { file: 'art/empty-tidy.jpg', width: 960, height: 640, svg: emptyTidy(960, 640), format: 'jpeg' },
  ...FEATURE_ICON_NAMES.map((name) => ({ file: `icons/${name}.png`, width: 128, height: 128, svg: featureIcon(name) })),
];

function pageFor(svg) {
  return `<!doctype html><html><head><style>html,body{margin:0;background:transparent}svg{display:block}</style></head><body>${svg}</body></html>`;
}

async function main() {
  const only = process.argv.slice(2);
  const browser = await chromium.launch({ executablePath: CHROMIUM, headless: true, args: ['--no-sandbox', '--disable-gpu'] });
  try {
    const context = await browser.newContext({ deviceScaleFactor: 1 });
    const page = await context.newPage();
    for (const image of IMAGES) {
      if (only.length > 0 && !only.some((name) => image.file.includes(name))) continue;
      const path = join(PUBLIC_DIR, image.file);
      await mkdir(dirname(path), { recursive: true });
      await page.setViewportSize({ width: image.width, height: image.height });
      await page.setContent(pageFor(image.svg));
      const format = image.format ?? 'png';
      await page.screenshot({
        path,
        type: format,
        ...(format === 'jpeg' ? { quality: 88 } : { omitBackground: !image.opaque }),
      });
      console.log(`${image.file} ${image.width}x${image.height}`);
    }
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
