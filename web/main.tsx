import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { App } from './frame/App';
import './style/index.css';

// The transparent windows' routes are marked unpainted by index.html itself,
// before this script runs (see desktop/unpaintedDocument.ts).
createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <App />
  </StrictMode>,
);
