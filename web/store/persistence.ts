// The "zarn-app" snapshot: five fields of the store, version 3. Everything
// else is loaded afresh on every start. Reading is defensive because the
// snapshot outlives releases and can be edited by hand: a field of the wrong
// shape keeps its starting value instead of breaking the screens that draw it.
import type { PersistOptions, PersistStorage, StorageValue } from 'zustand/middleware';
import type { Conversation, DemoSource, NotificationRecord } from '../api/types';

export const SNAPSHOT_KEY = 'zarn-app';
export const SNAPSHOT_VERSION = 3;

export interface PersistedFields {
  sources: DemoSource[];
  onboarded: boolean;
  conversations: Conversation[];
  activeId: string | null;
  notifications: NotificationRecord[];
}

function pageStorage(): Storage | null {
  try {
    return typeof localStorage === 'undefined' ? null : localStorage;
  } catch {
    return null;
  }
}

/**
 * Local storage as the persistence layer wants it. Unreadable JSON counts as
 * no snapshot; a snapshot without a numeric version is treated as an old one
 * (discarded and rewritten); storage errors (private mode, a full quota) are
 * swallowed so the store keeps working in memory.
 */
export const snapshotStorage: PersistStorage<PersistedFields> = {
  getItem(name) {
    let text: string | null = null;
    try {
      text = pageStorage()?.getItem(name) ?? null;
    } catch {
      return null;
    }
    if (text === null) return null;
    try {
      const parsed: unknown = JSON.parse(text);
      if (!parsed || typeof parsed !== 'object') return null;
      const snapshot = parsed as Partial<StorageValue<PersistedFields>>;
      const version = typeof snapshot.version === 'number' ? snapshot.version : -1;
      return { state: snapshot.state as PersistedFields, version };
    } catch {
      return null;
    }
  },
  setItem(name, value) {
    try {
      pageStorage()?.setItem(name, JSON.stringify(value));
    } catch {
      // The store stays usable; the next change tries again.
    }
  },
  removeItem(name) {
    try {
      pageStorage()?.removeItem(name);
    } catch {
      // Nothing stored that could be removed.
    }
  },
};

const isObject = (value: unknown): value is Record<string, unknown> => !!value && typeof value === 'object';

function isSource(value: unknown): value is DemoSource {
  return isObject(value) && typeof value.provider === 'string';
}

function isConversation(value: unknown): value is Conversation {
  return isObject(value) && typeof value.id === 'string' && Array.isArray(value.messages);
}

const time = (value: unknown): number => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

/**
 * A stored conversation with the fields the Ask screen draws, sorts and
 * searches made safe: a message that is not a record is dropped, a missing
 * text reads as empty, a missing title as "New chat" (so the next question
 * names it again), and a missing time as the epoch.
 */
function readConversation(conversation: Conversation): Conversation {
  const raw = conversation as unknown as Record<string, unknown>;
  const messages = (raw.messages as unknown[])
    .filter((m): m is Record<string, unknown> => isObject(m) && typeof m.id === 'string')
    .map((m) => ({ ...m, role: String(m.role ?? ''), text: typeof m.text === 'string' ? m.text : '', at: time(m.at) }));
  return {
    ...conversation,
    title: typeof raw.title === 'string' ? raw.title : 'New chat',
    messages: messages as Conversation['messages'],
    createdAt: time(raw.createdAt),
    updatedAt: time(raw.updatedAt),
  };
}

function isNotification(value: unknown): value is NotificationRecord {
  return isObject(value) && typeof value.id === 'string' && typeof value.text === 'string';
}

/** The persisted fields a snapshot's state holds in a usable shape; anything else is left out. */
export function readPersistedFields(state: unknown): Partial<PersistedFields> {
  if (!isObject(state)) return {};
  const fields: Partial<PersistedFields> = {};
  if (Array.isArray(state.sources)) fields.sources = state.sources.filter(isSource);
  if (typeof state.onboarded === 'boolean') fields.onboarded = state.onboarded;
  if (Array.isArray(state.conversations)) {
    fields.conversations = state.conversations.filter(isConversation).map(readConversation);
  }
  if (state.activeId === null || typeof state.activeId === 'string') fields.activeId = state.activeId;
  if (Array.isArray(state.notifications)) fields.notifications = state.notifications.filter(isNotification);
  return fields;
}

export function persistOptions<S extends PersistedFields>(): PersistOptions<S, PersistedFields> {
  return {
    name: SNAPSHOT_KEY,
    version: SNAPSHOT_VERSION,
    storage: snapshotStorage,
    partialize: (state) => ({
      sources: state.sources,
      onboarded: state.onboarded,
      conversations: state.conversations,
      activeId: state.activeId,
      notifications: state.notifications,
    }),
    // Only the five fields come back, each whole; a stray field in the
    // snapshot (memories, keys, the mode) must not be restored.
    merge: (persisted, current) => ({ ...current, ...readPersistedFields(persisted) }),
    // A snapshot of any other version is dropped: the starting values stay
    // and are written straight back as a version 3 snapshot.
    migrate: () => ({}) as PersistedFields,
  };
}
