// Shared checks of service answers. A list field that is missing or of the
// wrong type fails the call with a clear text (so the store keeps what it
// holds) instead of passing on a value that would blank a screen.
import type { PageMeta } from './types';

export function listField<T>(answer: unknown, field: string): T[] {
  const value = answer && typeof answer === 'object' ? (answer as Record<string, unknown>)[field] : undefined;
  if (!Array.isArray(value)) throw new Error(`Unexpected answer from the service: no "${field}" list`);
  return value as T[];
}

export function objectField<T>(answer: unknown, field: string): T {
  const value = answer && typeof answer === 'object' ? (answer as Record<string, unknown>)[field] : undefined;
  if (!value || typeof value !== 'object') throw new Error(`Unexpected answer from the service: no "${field}"`);
  return value as T;
}

function count(value: unknown, fallback: number): number {
  return typeof value === 'number' && Number.isFinite(value) ? value : fallback;
}

/**
 * The paging block beside a page of records. A block the service left out is
 * read as "this page is all there is" from what was asked for and received.
 */
export function pageMeta(answer: unknown, asked: { page: number; limit: number }, received: number): PageMeta {
  const a = (answer && typeof answer === 'object' ? answer : {}) as Record<string, unknown>;
  const page = count(a.page, asked.page);
  const limit = count(a.limit, asked.limit);
  const total = count(a.total, (page - 1) * limit + received);
  const pages = count(a.pages, limit > 0 ? Math.max(1, Math.ceil(total / limit)) : 1);
  const hasMore = typeof a.hasMore === 'boolean' ? a.hasMore : page < pages;
  return { total, page, limit, pages, hasMore };
}

/** A list of records: elements that are not objects are dropped rather than crashing the rows that draw them. */
export function recordList<T extends object>(answer: unknown, field: string): T[] {
  return listField<unknown>(answer, field).filter((item): item is T => !!item && typeof item === 'object');
}
