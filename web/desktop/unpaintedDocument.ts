// The overlay and splash windows are transparent: on their routes the page must
// not paint its usual white background, or the desktop behind would vanish.
// index.html sets the class before the first paint when a window opens
// directly at /draw or /splash; this hook keeps it right while one of these
// pages is shown after an in-app navigation, and lifts it when it goes.
import { useLayoutEffect } from 'react';

export const UNPAINTED_CLASS = 'zarn-unpainted';

/** Keeps the document unpainted while the calling page is shown. */
export function useUnpaintedDocument(): void {
  useLayoutEffect(() => {
    const root = document.documentElement;
    root.classList.add(UNPAINTED_CLASS);
    return () => root.classList.remove(UNPAINTED_CLASS);
  }, []);
}
