import { lazy } from 'react';
import { Route, Routes } from 'react-router-dom';

const DrawPage = lazy(() => import('../desktop/DrawPage'));
const SplashPage = lazy(() => import('../desktop/SplashPage'));

export function AppRoutes() {
  return (
    <Routes>
      <Route path="/draw" element={<DrawPage />} />
      <Route path="/splash" element={<SplashPage />} />
    </Routes>
  );
}
