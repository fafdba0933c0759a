import { useMemo } from 'react';
import { useAppStore } from '../store';
import { memoryCounts, type MemoryCounts } from './counters';

/** Approved and in-review counts for the header and the Memories badge. */
export function useMemoryCounts(): MemoryCounts {
  const memStats = useAppStore((s) => s.memStats);
  const memories = useAppStore((s) => s.memories);
  return useMemo(() => memoryCounts({ memStats, memories }), [memStats, memories]);
}
