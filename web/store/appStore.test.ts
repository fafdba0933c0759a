import { afterEach, describe, expect, it, vi } from 'vitest';
import { fakeService, json, type SentRequest } from '../api/fakeService';
import { setToken } from '../api/token';
import { createAppStore } from './appStore';
import { DEMO_MEMORIES, DEMO_SOURCES } from './demo';
import { SNAPSHOT_KEY } from './persistence';

afterEach(() => vi.unstubAllGlobals());

const conversation = {
  id: 'c1',
  title: 'Refunds',
  messages: [{ id: 'm1', role: 'user', text: 'Refunds?', at: 1 }],
  createdAt: 1,
  updatedAt: 2,
};
const notification = { id: 'n1', text: 'Two drafts distilled.', at: 5, read: false };
const oneSource = [{ provider: 'slack', status: 'connected', scopes: ['#eng'], itemsSynced: 1, syncTarget: 1, lastSync: null }];

function storeSnapshot(version: number, state: object) {
  localStorage.setItem(SNAPSHOT_KEY, JSON.stringify({ state, version }));
}

function storedSnapshot() {
  return JSON.parse(localStorage.getItem(SNAPSHOT_KEY) ?? 'null');
}

describe('persisted snapshot', () => {
  it('restores exactly the five persisted fields from a version 3 snapshot', () => {
    storeSnapshot(3, {
      sources: oneSource,
      onboarded: true,
      conversations: [conversation],
      activeId: 'c1',
      notifications: [notification],
      // Fields that are never persisted must not come back even if present.
      memories: DEMO_MEMORIES,
      live: true,
      lastCreatedToken: 'zk_secret',
      typingId: 'c1',
    });
    const state = createAppStore().getState();
    expect(state).toMatchObject({
      sources: oneSource,
      onboarded: true,
      conversations: [conversation],
      activeId: 'c1',
      notifications: [notification],
    });
    expect(state).toMatchObject({ memories: [], live: false, lastCreatedToken: null, typingId: null, me: null });
  });

  it('replaces a version 2 snapshot with the starting values, written back as version 3', () => {
    storeSnapshot(2, { sources: oneSource, onboarded: true, conversations: [conversation] });
    const state = createAppStore().getState();
    expect(state.onboarded).toBe(false);
    expect(state.conversations).toEqual([]);
    expect(state.sources).toEqual(DEMO_SOURCES);
    expect(storedSnapshot()).toEqual({
      version: 3,
      state: { sources: DEMO_SOURCES, onboarded: false, conversations: [], activeId: null, notifications: [] },
    });
  });

  it('keeps the starting values when the snapshot is not JSON', () => {
    localStorage.setItem(SNAPSHOT_KEY, '{"state": {"onboarded": tru');
    const state = createAppStore().getState();
    expect(state.onboarded).toBe(false);
    expect(state.sources).toEqual(DEMO_SOURCES);
  });

  it('drops stored messages that are not records and fills missing texts of a conversation', () => {
    const damaged = { id: 'c2', messages: [null, { id: 'm1', role: 'user' }, 'x'], createdAt: 1 };
    storeSnapshot(3, { conversations: [damaged] });
    const [restored] = createAppStore().getState().conversations;
    expect(restored).toEqual({
      id: 'c2',
      title: 'New chat',
      messages: [{ id: 'm1', role: 'user', text: '', at: 0 }],
      createdAt: 1,
      updatedAt: 0,
    });
  });

  it('keeps a field of the wrong shape at its starting value', () => {
    storeSnapshot(3, { sources: 'slack', onboarded: 'yes', conversations: [conversation, null, 7], activeId: 42 });
    const state = createAppStore().getState();
    expect(state.sources).toEqual(DEMO_SOURCES);
    expect(state.onboarded).toBe(false);
    expect(state.conversations).toEqual([conversation]);
    expect(state.activeId).toBeNull();
  });

  it('writes the five fields after every change', () => {
    const store = createAppStore();
    store.setState({ activeId: 'c9', live: true, memories: [DEMO_MEMORIES[0]] });
    expect(storedSnapshot()).toEqual({
      version: 3,
      state: { sources: DEMO_SOURCES, onboarded: false, conversations: [], activeId: 'c9', notifications: [] },
    });
  });

  it('keeps working in memory when local storage is full', () => {
    localStorage.setItem('filler', 'x'.repeat(4_999_900));
    const store = createAppStore();
    store.getState().resetDemo();
    store.setState({ activeId: 'c1' });
    expect(store.getState()).toMatchObject({ activeId: 'c1', onboarded: true });
    expect(store.getState().memories).toHaveLength(16);
    expect(localStorage.getItem(SNAPSHOT_KEY)).toBeNull();
  });
});

describe('hydrate', () => {
  const page = (field: string, records: object[]) => ({ [field]: records, total: records.length, page: 1, limit: 50, pages: 1, hasMore: false });
  const dataAnswers = (r: SentRequest) => {
    if (r.path.startsWith('/api/memories?')) return json(200, page('memories', [{ id: 'm-live', detail: '' }]));
    if (r.path === '/api/memories/stats') return json(200, { approved: 4, draft: 1, rejected: 0 });
    if (r.path === '/api/agents') return json(200, { agents: [{ id: 'k1', name: 'A', keyPreview: 'zk_1', status: 'active', lastUsed: null }] });
    if (r.path.startsWith('/api/pulls?')) return json(200, page('pulls', [{ id: 'p1', agent: 'A', tool: 't', query: 'q', served: 1, at: new Date().toISOString() }]));
    return json(404, {});
  };

  it('without a token sends only GET /api/health and settles in demo mode', async () => {
    const sent = fakeService(() => json(200, { ok: true }));
    const store = createAppStore();
    await store.getState().hydrate();
    expect(sent.map((r) => `${r.method} ${r.path}`)).toEqual(['GET /api/health']);
    expect(store.getState()).toMatchObject({ live: false, me: null, hydrated: true });
  });

  it('with a token loads the user and the first pages in order, and goes live', async () => {
    setToken('tok');
    const user = { id: 'u1', email: 'a@b.co', displayName: 'Ada', orgRole: 'owner', capabilities: [] };
    const sent = fakeService((r) => (r.path === '/api/auth/me' ? json(200, { user }) : dataAnswers(r)));
    const store = createAppStore();
    await store.getState().hydrate();
    expect(sent.map((r) => r.path)).toEqual([
      '/api/auth/me',
      '/api/memories?page=1&limit=50',
      '/api/memories/stats',
      '/api/agents',
      '/api/pulls?page=1&limit=60',
    ]);
    expect(store.getState()).toMatchObject({ live: true, me: user, hydrated: true });
    await vi.waitFor(() => expect(store.getState().pulls).toHaveLength(1));
    await vi.waitFor(() => expect(store.getState().memories).toMatchObject([{ id: 'm-live', citations: [], tags: [] }]));
    expect('detail' in store.getState().memories[0]).toBe(false);
  });

  it('with a failing user check switches to demo mode while the data loads still land', async () => {
    setToken('tok');
    fakeService((r) => (r.path === '/api/auth/me' ? json(401, { error: 'expired' }) : dataAnswers(r)));
    const store = createAppStore();
    await store.getState().hydrate();
    expect(store.getState()).toMatchObject({ live: false, me: null, hydrated: true });
    await vi.waitFor(() => {
      const state = store.getState();
      expect(state.memories.map((m) => m.id)).toEqual(['m-live']);
      expect(state.memStats).toEqual({ approved: 4, draft: 1, rejected: 0 });
      expect(state.agentKeys.map((k) => k.lastUsed)).toEqual(['never']);
      expect(state.pulls.map((p) => p.at)).toEqual(['just now']);
      expect(state.memoriesMeta?.page).toBe(1);
      expect(state.pullsMeta?.hasMore).toBe(false);
    });
  });

  it('keeps the held data when the loads fail', async () => {
    setToken('tok');
    fakeService((r) => (r.path === '/api/auth/me' ? json(200, { user: { id: 'u1' } }) : json(500, {})));
    const store = createAppStore();
    store.getState().resetDemo();
    await store.getState().hydrate();
    await new Promise((resolve) => setTimeout(resolve, 10));
    expect(store.getState().memories).toHaveLength(16);
    expect(store.getState().agentKeys).toHaveLength(6);
    expect(store.getState().live).toBe(true);
  });
});

describe('resetDemo', () => {
  it('puts the demo dataset in place, and a reload keeps only the sources and the onboarded flag', () => {
    storeSnapshot(3, { sources: oneSource, onboarded: false, conversations: [conversation], activeId: 'c1', notifications: [notification] });
    const store = createAppStore();
    store.setState({ typingId: 'c1', live: false, lastCreatedToken: 'zk_keep' });
    store.getState().resetDemo();
    const state = store.getState();
    expect(state.memories.filter((m) => m.status === 'approved')).toHaveLength(10);
    expect(state.memories.filter((m) => m.status === 'draft')).toHaveLength(6);
    expect(state).toMatchObject({ sources: DEMO_SOURCES, onboarded: true, conversations: [], notifications: [] });
    expect(state).toMatchObject({ activeId: null, typingId: null, hydrated: true, lastCreatedToken: 'zk_keep' });
    expect(state.agentKeys).toHaveLength(6);
    expect(state.pulls).toHaveLength(4);

    const reloaded = createAppStore().getState();
    expect(reloaded).toMatchObject({ sources: DEMO_SOURCES, onboarded: true, memories: [], agentKeys: [], pulls: [] });
  });

  it('hands out copies, so changing the store never changes the demo dataset', () => {
    const store = createAppStore();
    store.getState().resetDemo();
    store.getState().memories[0].statement = 'changed';
    expect(DEMO_MEMORIES[0].statement).not.toBe('changed');
  });
});

it('markNotificationsRead marks every notification, not only the first ones', () => {
  const many = Array.from({ length: 8 }, (_, i) => ({ ...notification, id: `n${i}` }));
  storeSnapshot(3, { notifications: many });
  const store = createAppStore();
  store.getState().markNotificationsRead();
  expect(store.getState().notifications.every((n) => n.read)).toBe(true);
  expect(storedSnapshot().state.notifications.every((n: { read: boolean }) => n.read)).toBe(true);
});
