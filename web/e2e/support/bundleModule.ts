// Builds one source module of the client into a classic script that sets a
// global, so a browser test can call its exports in a real page without the
// module being wired into any screen yet.
import { resolve } from 'node:path';
import { build, type Rollup } from 'vite';

const WEB_ROOT = resolve(__dirname, '../..');

export async function bundleAsGlobal(entry: string, globalName: string): Promise<string> {
  const result = await build({
    configFile: false,
    root: WEB_ROOT,
    logLevel: 'silent',
    build: {
      write: false,
      minify: false,
      lib: { entry: resolve(WEB_ROOT, entry), formats: ['iife'], name: globalName },
    },
  });
  const outputs = (Array.isArray(result) ? result : [result]) as Rollup.RollupOutput[];
  const chunk = outputs.flatMap((output) => output.output).find((item): item is Rollup.OutputChunk => item.type === 'chunk');
  if (chunk === undefined) throw new Error(`bundling ${entry} produced no script`);
  return chunk.code;
}
