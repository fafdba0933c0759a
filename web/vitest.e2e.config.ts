import { defineConfig } from 'vitest/config';

// Browser tests: Debian's Chromium driven by playwright-core against the built
// client in dist/ (run `npm run build` first). One file at a time keeps two
// cores from being swamped by parallel browsers.
export default defineConfig({
  test: {
    environment: 'node',
    include: ['e2e/**/*.e2e.ts'],
    fileParallelism: false,
    testTimeout: 60_000,
    hookTimeout: 60_000,
    // A loaded CI machine can take seconds to settle a page; polls still end as
    // soon as their condition holds.
    expect: { poll: { timeout: 10_000 } },
  },
});
