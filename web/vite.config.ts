import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';
import { interFonts } from './vite-plugins/interFonts.js';

// The web client lives at the top of web/ (api/, store/, frame/, …), so web/ is
// the Vite root. `public/` holds the static files served at fixed paths; the
// Inter fonts come from their npm package through interFonts().
export default defineConfig({
  plugins: [react(), interFonts()],
  server: { port: 5175, strictPort: true },
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    assetsDir: 'assets',
  },
});
