// Shared checks of service answers. A list field that is missing or of the
// wrong type fails the call with a clear text (so the store keeps what it
// holds) instead of passing on a value that would blank a screen.
import type { PageMeta } from './types';

export function listField<T>(answer: unknown, field: string): T[] {
  const value = answer && typeof answer === 'object' ? (answer as Record<string, unknown>)[field] : undefined;
  if (!Array.isArray(value)) throw new Error(`Unexpected answer from the service: no “${field}” list`);
  return value as T[];
}

export function objectField<T>(answer: unknown, field: string): T {
  const value = answer && typeof answer === 'object' ? (answer as Record<string, unknown>)[field] : undefined;
  if (!value || typeof value !== 'object') throw new Error(`Unexpected answer from the service: no “${field}”`);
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

/**
 * A list of records: elements that are not objects are dropped rather than
 * crashing the rows that draw them. With `optional`, a missing list reads as
 * an empty one instead of failing the call.
 */
export function recordList<T extends object>(answer: unknown, field: string, optional = false): T[] {
  const present = answer && typeof answer === 'object' && Array.isArray((answer as Record<string, unknown>)[field]);
  if (optional && !present) return [];
  return listField<unknown>(answer, field).filter((item): item is T => !!item && typeof item === 'object');
}

/** A text field of an answer, or the fallback when it is missing or not text. */
export function textOr(value: unknown, fallback = ''): string {
  return typeof value === 'string' ? value : fallback;
}

/** A count of an answer, or 0 when it is missing or not a finite number. */
export function countOr0(value: unknown): number {
  return typeof value === 'number' && Number.isFinite(value) ? value : 0;
}

/**
 * An address from an answer that the client navigates to or links to. Only
 * http(s) passes: a "javascript:" or "data:" address from a broken or hostile
 * answer would otherwise run in the client's own page.
 */
export function webAddress(value: unknown, what: string): string {
  if (typeof value === 'string' && value.trim() !== '') {
    try {
      const { protocol } = new URL(value.trim());
      if (protocol === 'https:' || protocol === 'http:') return value.trim();
    } catch {
      // fall through to the error below
    }
  }
  throw new Error(`Unexpected answer from the service: no usable ${what}`);
}

interface Shape {
  /** Fields read as text: missing or not text becomes "". */
  texts?: readonly string[];
  /** Fields read as counts: missing or not a finite number becomes 0. */
  counts?: readonly string[];
  /** Fields read as lists of texts: missing or not a list becomes [], non-text entries are dropped. */
  textLists?: readonly string[];
}

/**
 * A record of a list answer with the fields its rows draw, search or count
 * made safe to use; every other field is passed on as it came. Booleans are
 * left alone on purpose: screens read "not false" and "not true" differently.
 */
export function shaped<T extends object>(record: T, shape: Shape): T {
  const raw = record as Record<string, unknown>;
  const out: Record<string, unknown> = { ...raw };
  for (const field of shape.texts ?? []) out[field] = textOr(raw[field]);
  for (const field of shape.counts ?? []) out[field] = countOr0(raw[field]);
  for (const field of shape.textLists ?? []) {
    const list = raw[field];
    out[field] = Array.isArray(list) ? list.filter((item): item is string => typeof item === 'string') : [];
  }
  if (typeof raw.id === 'number') out.id = String(raw.id);
  return out as T;
}
