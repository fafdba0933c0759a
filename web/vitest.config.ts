import { defineConfig } from 'vitest/config';
import react from '@vitejs/plugin-react';

// Component and store tests run in jsdom; browser tests (e2e/) have their own config.
export default defineConfig({
  plugins: [react()],
  test: {
    environment: 'jsdom',
    setupFiles: ['./test/setup.ts'],
    include: ['**/*.test.{ts,tsx}'],
    exclude: ['node_modules/**', 'dist/**', 'e2e/**'],
    restoreMocks: true,
  },
});
