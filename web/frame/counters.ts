export interface MemoryCountsSource {
  memStats?: { approved?: number; draft?: number } | null;
  memories: ReadonlyArray<{ status?: string }>;
}

export interface MemoryCounts {
  approved: number;
  inReview: number;
}

/**
 * The service's totals once loaded (they cover every page); until then, what
 * the held list shows. A stats block missing a number counts as zero rather
 * than blanking the header.
 */
export function memoryCounts({ memStats, memories }: MemoryCountsSource): MemoryCounts {
  if (memStats) {
    return { approved: finiteOrZero(memStats.approved), inReview: finiteOrZero(memStats.draft) };
  }
  let approved = 0;
  let inReview = 0;
  for (const memory of memories) {
    if (memory.status === 'approved') approved += 1;
    else if (memory.status === 'draft') inReview += 1;
  }
  return { approved, inReview };
}

function finiteOrZero(value: number | undefined): number {
  return typeof value === 'number' && Number.isFinite(value) ? value : 0;
}
