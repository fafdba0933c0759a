import { Suspense } from 'react';
import { BrowserRouter } from 'react-router-dom';
import { ConfirmDialogHost } from '../widgets';
import { AppRoutes } from './routes';

// Opt in to the router's next behaviour now: navigations run as transitions
// (a lazy screen keeps the old one shown until it has loaded).
const ROUTER_FUTURE = { v7_startTransition: true, v7_relativeSplatPath: true } as const;

export function App() {
  return (
    <BrowserRouter future={ROUTER_FUTURE}>
      {/* Above the routes, so confirmations work on every path, public ones included. */}
      <ConfirmDialogHost />
      <Suspense fallback={null}>
        <AppRoutes />
      </Suspense>
    </BrowserRouter>
  );
}
