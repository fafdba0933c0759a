// The store's frame: the shared fields, start-up loading, live and demo
// mode, notifications read state and the demo reset.
import { apiHealth, apiMe, fetchAgents, fetchMemoryPage, fetchMemoryStats, fetchPullPage, getToken } from '../../api';
import type {
  AgentKey,
  Conversation,
  DemoSource,
  Memory,
  MemoryStats,
  NotificationRecord,
  PageMeta,
  Pull,
  User,
} from '../../api/types';
import { DEMO_AGENT_KEYS, DEMO_MEMORIES, DEMO_PULLS, DEMO_SOURCES } from '../demo';
import type { SliceCreator } from './types';

export interface CoreState {
  /** Loaded memories, in the order the service sends; locally made ones in front. */
  memories: Memory[];
  /** Knowledge sources of the demo. */
  sources: DemoSource[];
  agentKeys: AgentKey[];
  /** Newest first. */
  pulls: Pull[];
  onboarded: boolean;
  conversations: Conversation[];
  /** The open conversation. */
  activeId: string | null;
  /** The conversation waiting for an answer. */
  typingId: string | null;
  /** Newest first. */
  notifications: NotificationRecord[];
  /** True once the service confirmed the signed-in user; false is demo mode. */
  live: boolean;
  /** True once the first `hydrate` has finished, whatever its outcome. */
  hydrated: boolean;
  memStats: MemoryStats | null;
  memoriesMeta: PageMeta | null;
  pullsMeta: PageMeta | null;
  /** A further page of memories or of pulls is loading; one flag serves both lists. */
  loadingMore: boolean;
  /** The secret of the agent key created last; memory only, never persisted. */
  lastCreatedToken: string | null;
  me: User | null;
}

export interface CoreActions {
  /** Loads the signed-in user and the first pages of data; resolves once the user check has settled. */
  hydrate: () => Promise<void>;
  markNotificationsRead: () => void;
  /** Puts the demo dataset in place (demo mode only). */
  resetDemo: () => void;
}

export type CoreSlice = CoreState & CoreActions;

/** Demo records are copied so that no change to the store can reach the compiled-in originals. */
function copy<T>(records: readonly T[]): T[] {
  return structuredClone(records) as T[];
}

export function startingState(): CoreState {
  return {
    memories: [],
    sources: copy(DEMO_SOURCES),
    agentKeys: [],
    pulls: [],
    onboarded: false,
    conversations: [],
    activeId: null,
    typingId: null,
    notifications: [],
    live: false,
    hydrated: false,
    memStats: null,
    memoriesMeta: null,
    pullsMeta: null,
    loadingMore: false,
    lastCreatedToken: null,
    me: null,
  };
}

const ignore = () => {};

export const createCoreSlice: SliceCreator<CoreSlice> = (set, _get, api) => ({
  ...startingState(),

  async hydrate() {
    if (!getToken()) {
      set({ live: false, me: null, hydrated: true });
      apiHealth().catch(ignore);
      return;
    }
    // All five requests leave at once; the data loads land whenever they
    // arrive, even after a failed user check, and a failed one keeps its field.
    const user = apiMe();
    fetchMemoryPage(1, 50).then(({ memories, meta }) => set({ memories, memoriesMeta: meta }), ignore);
    fetchMemoryStats().then((memStats) => set({ memStats }), ignore);
    fetchAgents().then((agentKeys) => set({ agentKeys }), ignore);
    fetchPullPage(1, 60).then(({ pulls, meta }) => set({ pulls, pullsMeta: meta }), ignore);
    try {
      set({ live: true, me: await user, hydrated: true });
    } catch {
      set({ live: false, hydrated: true });
    }
  },

  markNotificationsRead() {
    set((state) => ({ notifications: state.notifications.map((n) => (n.read ? n : { ...n, read: true })) }));
  },

  resetDemo() {
    api.persist.clearStorage();
    set({
      memories: copy(DEMO_MEMORIES),
      sources: copy(DEMO_SOURCES),
      agentKeys: copy(DEMO_AGENT_KEYS),
      pulls: copy(DEMO_PULLS),
      onboarded: true,
      conversations: [],
      notifications: [],
      activeId: null,
      typingId: null,
      hydrated: true,
    });
  },
});
