// The client store, composed from slices. A feature adds its fields and
// operations in web/store/slices/<feature>.ts and is wired in here: its type
// joins AppStore and its creator joins the list below.
import { create } from 'zustand';
import { persist } from 'zustand/middleware';
import { persistOptions } from './persistence';
import { createCoreSlice, type CoreSlice } from './slices/core';

export type AppStore = CoreSlice;

/** A store reading the "zarn-app" snapshot at once; the page uses the one instance below. */
export function createAppStore() {
  return create<AppStore>()(
    persist(
      (...a) => ({
        ...createCoreSlice(...a),
      }),
      persistOptions<AppStore>(),
    ),
  );
}

export const useAppStore = createAppStore();
