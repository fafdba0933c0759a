import { lazy, type ReactNode } from 'react';
import { Navigate, Route, Routes } from 'react-router-dom';
import { SignInGate } from './SignInGate';
import { AppLayout } from './AppLayout';

const LoginScreen = lazy(() => import('../screens/auth/LoginScreen'));
const SignupScreen = lazy(() => import('../screens/auth/SignupScreen'));
const ForgotPasswordScreen = lazy(() => import('../screens/auth/ForgotPasswordScreen'));
const ResetPasswordScreen = lazy(() => import('../screens/auth/ResetPasswordScreen'));
const SettingsScreen = lazy(() => import('../screens/settings/SettingsScreen'));
const DrawPage = lazy(() => import('../desktop/DrawPage'));
const SplashPage = lazy(() => import('../desktop/SplashPage'));

/** Stands in for a screen that has not been built yet: the route exists and draws nothing. */
function EmptyScreen() {
  return null;
}

export interface RouteEntry {
  path: string;
  element: ReactNode;
}

/** Open to anyone, token or not. */
export const publicRoutes: readonly RouteEntry[] = [
  { path: '/login', element: <LoginScreen /> },
  { path: '/signup', element: <SignupScreen /> },
  { path: '/forgot', element: <ForgotPasswordScreen /> },
  { path: '/reset', element: <ResetPasswordScreen /> },
  { path: '/draw', element: <DrawPage /> },
  { path: '/splash', element: <SplashPage /> },
];

/** Behind the sign-in gate, drawn full-window. */
export const gatedRoutes: readonly RouteEntry[] = [
  { path: '/welcome', element: <EmptyScreen /> },
  { path: '/overlay', element: <EmptyScreen /> },
  { path: '/desktop', element: <EmptyScreen /> },
  { path: '/companion', element: <EmptyScreen /> },
];

/** Behind the sign-in gate and inside the sidebar layout. */
export const layoutRoutes: readonly RouteEntry[] = [
  { path: '/', element: <Navigate to="/ask" replace /> },
  { path: '/ask', element: <EmptyScreen /> },
  { path: '/skills', element: <EmptyScreen /> },
  { path: '/rooms', element: <EmptyScreen /> },
  { path: '/rooms/:id', element: <EmptyScreen /> },
  { path: '/clients', element: <EmptyScreen /> },
  { path: '/clients/:id', element: <EmptyScreen /> },
  { path: '/settings', element: <SettingsScreen /> },
  { path: '/memories', element: <EmptyScreen /> },
  { path: '/connectors', element: <EmptyScreen /> },
  { path: '/feed', element: <EmptyScreen /> },
  { path: '/audit', element: <EmptyScreen /> },
  { path: '/team', element: <Navigate to="/settings?tab=team" replace /> },
];

/**
 * The one route table. The gate and the layout are single shared elements, so
 * moving between gated paths neither repeats the sign-in check nor rebuilds
 * the layout. There is deliberately no catch-all: an unknown path draws nothing.
 */
export function AppRoutes() {
  return (
    <Routes>
      {publicRoutes.map((r) => (
        <Route key={r.path} path={r.path} element={r.element} />
      ))}
      <Route element={<SignInGate />}>
        {gatedRoutes.map((r) => (
          <Route key={r.path} path={r.path} element={r.element} />
        ))}
        <Route element={<AppLayout />}>
          {layoutRoutes.map((r) => (
            <Route key={r.path} path={r.path} element={r.element} />
          ))}
        </Route>
      </Route>
    </Routes>
  );
}
