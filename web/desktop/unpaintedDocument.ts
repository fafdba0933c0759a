// The overlay and splash windows are transparent: on their routes the page must
// not paint its usual white background, or the desktop behind would vanish.
import { useLayoutEffect } from 'react';

export const UNPAINTED_CLASS = 'zarn-unpainted';

const UNPAINTED_ROUTE = /^\/(draw|splash)\/?$/;

export function isUnpaintedRoute(pathname: string): boolean {
  return UNPAINTED_ROUTE.test(pathname);
}

/**
 * Called before the first render, so the white background never shows for a
 * frame while the page's script is still loading.
 */
export function markUnpaintedDocument(pathname: string): void {
  if (isUnpaintedRoute(pathname)) document.documentElement.classList.add(UNPAINTED_CLASS);
}

/** Keeps the document unpainted while the calling page is shown. */
export function useUnpaintedDocument(): void {
  useLayoutEffect(() => {
    const root = document.documentElement;
    root.classList.add(UNPAINTED_CLASS);
    return () => root.classList.remove(UNPAINTED_CLASS);
  }, []);
}
