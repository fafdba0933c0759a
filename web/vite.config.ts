import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';

// The web client lives at the top of web/ (api/, store/, frame/, …), so web/ is
// the Vite root. `public/` holds the static files served at fixed paths.
export default defineConfig({
  plugins: [react()],
  server: { port: 5175, strictPort: true },
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    assetsDir: 'assets',
  },
});
