// Data that only one screen needs: a keyed loader over one page-wide cache.
// A cached value shows at once and is replaced by a fresh load.
import { useCallback, useEffect, useRef, useState } from 'react';

/** Query key → last value loaded under it. Never bounded or expired; lives as long as the page. */
export const queryCache = new Map<string, unknown>();

/** Drops every cached value whose key begins with the prefix; mounted screens keep theirs until they load again. */
export function invalidateQueries(prefix: string): void {
  for (const key of [...queryCache.keys()]) {
    if (key.startsWith(prefix)) queryCache.delete(key);
  }
}

export interface CachedQuery<T> {
  /** The value, or undefined until one is known. */
  data: T | undefined;
  /** True while a first value for the key is awaited. */
  loading: boolean;
  /** Loads again; never rejects. */
  refresh: () => Promise<void>;
  /** Replaces the value locally (and in the cache) without a request; does nothing without a key. */
  mutate: (value: T) => void;
}

interface Shown<T> {
  data: T | undefined;
  loading: boolean;
}

function cachedOrNothing<T>(key: string | null | undefined): Shown<T> {
  if (!key) return { data: undefined, loading: false };
  return queryCache.has(key) ? { data: queryCache.get(key) as T, loading: false } : { data: undefined, loading: true };
}

/**
 * Loads `key` with `loader` whenever the key is given and changes. With no key
 * the screen keeps what it shows and nothing is loaded. Failures are silent:
 * the previous data stays. Only the answer of the latest load is shown, and
 * only while its key is still the current one, so an older search answering
 * late never appears as the data of the newer search.
 */
export function cachedQuery<T>(key: string | null | undefined, loader: () => Promise<T>): CachedQuery<T> {
  const [shown, setShown] = useState<Shown<T>>(() => cachedOrNothing<T>(key));
  const keyRef = useRef(key);
  keyRef.current = key;
  const loaderRef = useRef(loader);
  loaderRef.current = loader;
  const mounted = useRef(true);
  const lastLoad = useRef(0);
  const lastLoadOfKey = useRef(new Map<string, number>());

  const load = useCallback(async () => {
    const loadKey = keyRef.current;
    if (!loadKey) return;
    const ticket = ++lastLoad.current;
    lastLoadOfKey.current.set(loadKey, ticket);
    let value: T;
    try {
      value = await loaderRef.current();
    } catch {
      if (mounted.current && ticket === lastLoad.current) setShown((s) => (s.loading ? { ...s, loading: false } : s));
      return;
    }
    // The newest answer for a key is what the cache keeps, even once the
    // screen has moved on to another key or gone away.
    if (lastLoadOfKey.current.get(loadKey) === ticket) queryCache.set(loadKey, value);
    if (!mounted.current || ticket !== lastLoad.current) return;
    if (keyRef.current === loadKey) setShown({ data: value, loading: false });
    else setShown((s) => (s.loading ? { ...s, loading: false } : s));
  }, []);

  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  useEffect(() => {
    if (!key) return;
    if (queryCache.has(key)) setShown({ data: queryCache.get(key) as T, loading: false });
    else setShown((s) => (s.loading ? s : { ...s, loading: true }));
    void load();
  }, [key, load]);

  const mutate = useCallback((value: T) => {
    const current = keyRef.current;
    if (!current) return;
    queryCache.set(current, value);
    setShown((s) => ({ ...s, data: value }));
  }, []);

  return { data: shown.data, loading: shown.loading, refresh: load, mutate };
}
