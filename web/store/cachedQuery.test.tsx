import { act, renderHook, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { deferred } from '../api/fakeService';
import { cachedQuery, invalidateQueries, queryCache } from './cachedQuery';

afterEach(() => queryCache.clear());

/** A loader whose every call waits for the test to answer it. */
function controlledLoader<T>() {
  const calls: ReturnType<typeof deferred<T>>[] = [];
  const loader = () => {
    const call = deferred<T>();
    calls.push(call);
    return call.promise;
  };
  return { loader, calls };
}

describe('cachedQuery', () => {
  it('shows nothing and loads on a first mount, then a second mount shows the cached value at once and loads again', async () => {
    const first = controlledLoader<string>();
    const a = renderHook(() => cachedQuery('org', first.loader));
    expect(a.result.current).toMatchObject({ data: undefined, loading: true });
    await act(async () => first.calls[0].resolve('Northwind v1'));
    expect(a.result.current).toMatchObject({ data: 'Northwind v1', loading: false });
    a.unmount();

    const second = controlledLoader<string>();
    const b = renderHook(() => cachedQuery('org', second.loader));
    expect(b.result.current).toMatchObject({ data: 'Northwind v1', loading: false });
    expect(second.calls).toHaveLength(1);
    await act(async () => second.calls[0].resolve('Northwind v2'));
    expect(b.result.current.data).toBe('Northwind v2');
    expect(queryCache.get('org')).toBe('Northwind v2');
  });

  it('keeps the data when a load fails, and leaves the loading state', async () => {
    const { loader, calls } = controlledLoader<number>();
    const { result } = renderHook(() => cachedQuery('rooms', loader));
    await act(async () => calls[0].resolve(1));
    let refreshed!: Promise<void>;
    act(() => {
      refreshed = result.current.refresh();
    });
    await act(async () => {
      calls[1].reject(new Error('503'));
      await refreshed;
    });
    expect(result.current).toMatchObject({ data: 1, loading: false });

    const fresh = renderHook(() => cachedQuery('skills', () => Promise.reject(new Error('down'))));
    await waitFor(() => expect(fresh.result.current.loading).toBe(false));
    expect(fresh.result.current.data).toBeUndefined();
  });

  it('never shows an older key’s late answer as the data of the current key', async () => {
    const { loader, calls } = controlledLoader<string>();
    const { result, rerender } = renderHook(({ key }) => cachedQuery(key, loader), { initialProps: { key: 'clients:a' } });
    rerender({ key: 'clients:ab' });
    expect(calls).toHaveLength(2);

    await act(async () => calls[1].resolve('rows for ab'));
    await act(async () => calls[0].resolve('rows for a'));
    expect(result.current).toMatchObject({ data: 'rows for ab', loading: false });
    // The late answer is still the freshest value for its own key.
    expect(queryCache.get('clients:a')).toBe('rows for a');

    rerender({ key: 'clients:abc' });
    await act(async () => calls[2].resolve('rows for abc'));
    rerender({ key: 'clients:abcd' });
    rerender({ key: 'clients:abc' });
    expect(result.current.data).toBe('rows for abc');
    await act(async () => calls[3].resolve('rows for abcd'));
    expect(result.current.data).toBe('rows for abc');
    await act(async () => calls[4].resolve('rows for abc, fresh'));
    expect(result.current.data).toBe('rows for abc, fresh');
  });

  it('does nothing without a key: no load, and mutate changes nothing', async () => {
    const { loader, calls } = controlledLoader<string>();
    const { result, rerender } = renderHook(({ key }: { key: string | null }) => cachedQuery(key, loader), {
      initialProps: { key: null as string | null },
    });
    act(() => result.current.mutate('local'));
    expect(result.current).toMatchObject({ data: undefined, loading: false });
    expect(queryCache.size).toBe(0);
    expect(calls).toHaveLength(0);

    rerender({ key: 'feeds:first' });
    await act(async () => calls[0].resolve('page 1'));
    rerender({ key: null });
    expect(result.current.data).toBe('page 1');
    expect(calls).toHaveLength(1);
  });

  it('mutate with a key caches and shows the value without a request', async () => {
    const { loader, calls } = controlledLoader<string[]>();
    const { result } = renderHook(() => cachedQuery('connectors', loader));
    await act(async () => calls[0].resolve(['c1']));
    act(() => result.current.mutate(['c1', 'c2']));
    expect(result.current.data).toEqual(['c1', 'c2']);
    expect(queryCache.get('connectors')).toEqual(['c1', 'c2']);
    expect(calls).toHaveLength(1);
  });

  it('invalidateQueries drops every key with the prefix and nothing else', () => {
    queryCache.set('rooms', 1);
    queryCache.set('rooms:x', 2);
    queryCache.set('org', 3);
    invalidateQueries('rooms');
    expect([...queryCache.keys()]).toEqual(['org']);
  });
});
