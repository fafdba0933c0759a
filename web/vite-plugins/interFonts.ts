// Serves the four Inter weights at /fonts/Inter-<weight>.woff2, straight from
// the @fontsource/inter package: emitted into the build and answered by the
// dev server, so no copy of the font files is kept in the repository.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { createLogger, type Logger, type Plugin } from 'vite';

export const INTER_WEIGHTS = [400, 500, 600, 700] as const;

const require = createRequire(import.meta.url);

function packageFontPath(weight: number): string {
  const packageDir = dirname(require.resolve('@fontsource/inter/package.json'));
  return join(packageDir, 'files', `inter-latin-${weight}-normal.woff2`);
}

export function servedFontPath(weight: number): string {
  return `/fonts/Inter-${weight}.woff2`;
}

export function interFonts(): Plugin {
  const byServedPath = new Map(INTER_WEIGHTS.map((weight) => [servedFontPath(weight), packageFontPath(weight)]));

  return {
    name: 'zarn-inter-fonts',

    // The style sheet names the fonts by their final URL, which only exists
    // once this plugin has emitted them; the CSS step cannot know that and
    // would warn about each one on every build.
    config(userConfig) {
      return { customLogger: withoutFontUrlWarnings(userConfig.customLogger ?? createLogger(userConfig.logLevel)) };
    },

    configureServer(server) {
      server.middlewares.use((req, res, next) => {
        const file = req.url ? byServedPath.get(req.url.split('?')[0]) : undefined;
        if (file === undefined) return next();
        res.setHeader('content-type', 'font/woff2');
        res.setHeader('cache-control', 'no-cache');
        res.end(readFileSync(file));
      });
    },

    generateBundle() {
      for (const [served, file] of byServedPath) {
        this.emitFile({ type: 'asset', fileName: served.slice(1), source: readFileSync(file) });
      }
    },
  };
}

function withoutFontUrlWarnings(logger: Logger): Logger {
  const isFontUrlWarning = (message: string) => /\/fonts\/Inter-\d{3}\.woff2 referenced in/.test(message);
  return {
    ...logger,
    warn: (message, options) => (isFontUrlWarning(message) ? undefined : logger.warn(message, options)),
    warnOnce: (message, options) => (isFontUrlWarning(message) ? undefined : logger.warnOnce(message, options)),
  };
}
