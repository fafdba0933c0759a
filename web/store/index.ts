// The client store and the page-wide query cache.
export { useAppStore, createAppStore } from './appStore';
export type { AppStore } from './appStore';
export type { CoreState, CoreActions } from './slices/core';
export type { SliceCreator } from './slices/types';
export { cachedQuery, queryCache, invalidateQueries } from './cachedQuery';
export type { CachedQuery } from './cachedQuery';
export { localId, todayUtc } from './localId';
export { makeNotification } from './notifications';
export { SNAPSHOT_KEY, SNAPSHOT_VERSION } from './persistence';
