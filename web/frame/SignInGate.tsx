import { Suspense, useEffect, useRef, useState } from 'react';
import { Navigate, Outlet, useLocation } from 'react-router-dom';
import { apiMe, getToken, setToken, UNAUTHORIZED_EVENT } from '../api';
import './SignInGate.css';

export type GateState = 'checking' | 'anon' | 'ok';

/**
 * Keeps the gated routes behind one sign-in check per mount. Moving between
 * gated paths keeps this element mounted, so the check is not repeated; the
 * gate leaves "ok" only when the service client reports a lost sign-in.
 */
export function SignInGate() {
  const location = useLocation();
  const [state, setState] = useState<GateState>(() => (getToken() ? 'checking' : 'anon'));
  // Held across React's development double-run of effects, so the check is
  // still sent once; each run only subscribes to its outcome.
  const check = useRef<Promise<boolean> | null>(null);

  useEffect(() => {
    let mounted = true;
    if (check.current === null && getToken()) {
      check.current = apiMe().then(
        () => true,
        () => false,
      );
    }
    check.current?.then((accepted) => {
      if (!mounted) return;
      if (!accepted) setToken(null);
      setState(accepted ? 'ok' : 'anon');
    });

    const onUnauthorized = () => {
      setToken(null);
      setState('anon');
    };
    window.addEventListener(UNAUTHORIZED_EVENT, onUnauthorized);
    return () => {
      mounted = false;
      window.removeEventListener(UNAUTHORIZED_EVENT, onUnauthorized);
    };
  }, []);

  if (state === 'anon') return <Navigate to="/login" replace state={{ from: location.pathname }} />;
  if (state === 'checking') return <GateChecking />;
  return (
    <Suspense fallback={<GateChecking />}>
      <Outlet />
    </Suspense>
  );
}

/** A white window with the heart pulsing while the sign-in is confirmed. */
export function GateChecking() {
  return (
    <div className="zf-gate-checking" role="status" aria-label="Checking sign-in">
      <img className="zf-gate-heart zarn-pulse" src="/zarn-heart-logo.png" width={40} height={40} alt="" />
    </div>
  );
}
