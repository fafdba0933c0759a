import type { StateCreator } from 'zustand';
import type { AppStore } from '../appStore';

/**
 * A piece of the store built in its own file: a feature's fields and
 * operations. Each creator sees the whole store (get) and may change any of it
 * (set); every change is written to the snapshot by the persistence layer.
 */
export type SliceCreator<Slice> = StateCreator<AppStore, [['zustand/persist', unknown]], [], Slice>;
