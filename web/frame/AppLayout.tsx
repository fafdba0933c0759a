import { Suspense, useEffect, useRef } from 'react';
import { Outlet } from 'react-router-dom';
import { useAppStore } from '../store';
import { Spinner } from '../widgets';
import { Sidebar } from './Sidebar';
import { Header } from './Header';
import './layout.css';

/** Sidebar at the left; header above the scrolling screen on the right. */
export function AppLayout() {
  const hydrate = useAppStore((s) => s.hydrate);
  // A ref survives React's development double-run of effects: one load per mount.
  const hydrated = useRef(false);
  useEffect(() => {
    if (hydrated.current) return;
    hydrated.current = true;
    void hydrate();
  }, [hydrate]);

  return (
    <div className="zf-layout">
      <Sidebar />
      <div className="zf-layout__body">
        <Header />
        <main className="zf-main">
          <Suspense
            fallback={
              <div className="zf-main__loading">
                <Spinner />
              </div>
            }
          >
            <Outlet />
          </Suspense>
        </main>
      </div>
    </div>
  );
}
