import { useEffect, useState } from 'react';
import { FALLBACK_PREVIEW_SHAPES } from './shapes';

export const ANNOTATE_EVENT = 'annotate';

/**
 * The last shape list the shell sent with "annotate". The payload is kept as
 * received (the caller decides what is drawable); outside the shell, where
 * nothing can be heard, the fallback preview shows what the overlay looks like.
 */
export function useAnnotateShapes(): unknown {
  const [shapes, setShapes] = useState<unknown>([]);

  useEffect(() => {
    let mounted = true;
    let unlisten: (() => void) | null = null;

    import('./shellBridge')
      .then(({ listen }) => {
        if (!mounted) return;
        unlisten = listen(ANNOTATE_EVENT, (payload) => setShapes(payload ?? []));
      })
      .catch(() => {
        if (mounted) setShapes(FALLBACK_PREVIEW_SHAPES);
      });

    return () => {
      mounted = false;
      unlisten?.();
    };
  }, []);

  return shapes;
}
