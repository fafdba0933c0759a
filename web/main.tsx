import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { App } from './frame/App';
import { markUnpaintedDocument } from './desktop/unpaintedDocument';
import './style/index.css';

// Before the first render, so a transparent window never flashes white.
markUnpaintedDocument(window.location.pathname);

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <App />
  </StrictMode>,
);
