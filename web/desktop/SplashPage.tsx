// Shown in the transparent splash window while the main window starts up.
import { useEffect, useState } from 'react';
import { useUnpaintedDocument } from './unpaintedDocument';
import './SplashPage.css';

export const SPLASH_STATUS_LINES = [
  'Waking up…',
  'Loading your memory…',
  'Warming the hands…',
  'Almost there…',
] as const;

export const SPLASH_STATUS_INTERVAL_MS = 900;

export default function SplashPage() {
  useUnpaintedDocument();
  const [statusIndex, setStatusIndex] = useState(0);

  useEffect(() => {
    const timer = window.setInterval(
      () => setStatusIndex((index) => (index + 1) % SPLASH_STATUS_LINES.length),
      SPLASH_STATUS_INTERVAL_MS,
    );
    return () => window.clearInterval(timer);
  }, []);

  return (
    <main className="splash">
      <div className="splash-mark">
        <span className="splash-mark-ring ping" />
        <span className="splash-mark-disc" />
        <img className="splash-mark-logo zarn-beat" src="/zarn-heart-logo.png" alt="" />
      </div>
      <h1 className="splash-name">Zarn</h1>
      <p className="splash-tagline">the company brain</p>
      <p className="splash-status" role="status">
        {SPLASH_STATUS_LINES[statusIndex]}
      </p>
      <div className="splash-track">
        <div className="splash-track-bar zarn-load" />
      </div>
    </main>
  );
}
