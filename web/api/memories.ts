// Memory requests: the list and its pages, stats, governance and ingest.
import { pageMeta, recordList, textOr } from './answers';
import { apiRequest, EMPTY_BODY } from './client';
import { query, segment } from './path';
import type {
  BulkAction,
  Citation,
  IngestResult,
  Memory,
  MemoryInput,
  MemoryPage,
  MemoryPatch,
  MemoryStats,
} from './types';

function citationOf(value: unknown): Citation | null {
  if (!value || typeof value !== 'object') return null;
  const c = value as Record<string, unknown>;
  return { ...c, sourceLabel: textOr(c.sourceLabel), provider: textOr(c.provider), quote: textOr(c.quote) };
}

/**
 * A memory as the client holds it: an empty or missing `detail` means no
 * detail (the key is dropped, so no detail line is drawn). The fields every
 * memory row draws or searches are made safe to use: missing texts read as
 * empty, a missing owner as none, a missing confidence as 0, and missing or
 * malformed citation and tag lists as empty ones.
 */
export function normaliseMemory(memory: Memory): Memory {
  const raw = memory as unknown as Record<string, unknown>;
  const held: Memory = {
    ...memory,
    id: typeof raw.id === 'string' ? raw.id : String(raw.id ?? ''),
    kind: textOr(raw.kind),
    statement: textOr(raw.statement),
    status: textOr(raw.status),
    confidence: typeof raw.confidence === 'number' && Number.isFinite(raw.confidence) ? raw.confidence : 0,
    ownerId: typeof raw.ownerId === 'string' && raw.ownerId !== '' ? raw.ownerId : null,
    citations: Array.isArray(raw.citations)
      ? raw.citations.map(citationOf).filter((c): c is Citation => c !== null)
      : [],
    tags: Array.isArray(raw.tags) ? raw.tags.filter((t): t is string => typeof t === 'string') : [],
  };
  if (typeof held.detail !== 'string' || held.detail.trim() === '') delete held.detail;
  return held;
}

export async function fetchMemoryPage(page = 1, limit = 50): Promise<MemoryPage> {
  const answer = await apiRequest<unknown>(`/api/memories${query({ page, limit })}`);
  const memories = recordList<Memory>(answer, 'memories').map(normaliseMemory);
  return { memories, meta: pageMeta(answer, { page, limit }, memories.length) };
}

export async function fetchMemories(page = 1, limit = 50): Promise<Memory[]> {
  return (await fetchMemoryPage(page, limit)).memories;
}

/** Counts over the whole organisation; an answer without all three fails, so the held counts stay. */
export async function fetchMemoryStats(): Promise<MemoryStats> {
  const answer = await apiRequest<Partial<MemoryStats> | null>('/api/memories/stats');
  const { approved, draft, rejected } = answer ?? {};
  if (typeof approved !== 'number' || typeof draft !== 'number' || typeof rejected !== 'number') {
    throw new Error('Unexpected answer from the service: no memory counts');
  }
  return { approved, draft, rejected };
}

/** Sends the owner only when one is given; the client never invents one. */
export async function apiApprove(id: string, ownerId?: string | null): Promise<void> {
  const body = ownerId ? JSON.stringify({ ownerId }) : EMPTY_BODY;
  await apiRequest(`/api/memories/${segment(id)}/approve`, { method: 'POST', body });
}

export async function apiReject(id: string): Promise<void> {
  await apiRequest(`/api/memories/${segment(id)}/reject`, { method: 'POST', body: EMPTY_BODY });
}

export async function apiBulkMemories(
  ids: readonly string[],
  action: BulkAction,
  extra: Record<string, unknown> = {},
): Promise<void> {
  await apiRequest('/api/memories/bulk', { method: 'POST', body: JSON.stringify({ ids, action, ...extra }) });
}

export async function apiEdit(id: string, patch: MemoryPatch): Promise<void> {
  await apiRequest(`/api/memories/${segment(id)}`, { method: 'PATCH', body: JSON.stringify(patch) });
}

/** A bare string is sent as a memory with only that statement; a blank detail is left out of the body. */
export async function apiAddMemory(input: MemoryInput | string): Promise<void> {
  const body: MemoryInput = typeof input === 'string' ? { statement: input } : { ...input };
  if (typeof body.detail !== 'string' || body.detail.trim() === '') delete body.detail;
  await apiRequest('/api/memories', { method: 'POST', body: JSON.stringify(body) });
}

export async function apiRestore(id: string): Promise<void> {
  await apiRequest(`/api/memories/${segment(id)}/restore`, { method: 'POST', body: EMPTY_BODY });
}

export async function apiVerifyMemory(id: string): Promise<void> {
  await apiRequest(`/api/memories/${segment(id)}/verify`, { method: 'POST', body: EMPTY_BODY });
}

export async function apiDeleteMemory(id: string): Promise<void> {
  await apiRequest(`/api/memories/${segment(id)}`, { method: 'DELETE' });
}

/**
 * `sourceLabel` only when one is given. The drafts made are counted from
 * `created`, so an answer without that list reads as none made.
 */
export async function apiIngest(text: string, sourceLabel?: string): Promise<IngestResult> {
  const answer = await apiRequest<{ created?: unknown; engine?: unknown } | null>('/api/memories/ingest', {
    method: 'POST',
    body: JSON.stringify({ text, sourceLabel: sourceLabel || undefined }),
  });
  return {
    created: Array.isArray(answer?.created) ? (answer.created as Memory[]) : [],
    engine: textOr(answer?.engine),
  };
}
