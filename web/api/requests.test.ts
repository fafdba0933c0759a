import { afterEach, describe, expect, it, vi } from 'vitest';
import * as api from './index';
import { fakeService, json } from './fakeService';

afterEach(() => vi.unstubAllGlobals());

/** What a member must send: method, path as sent, and the body (raw text, parsed object, or none). */
type Row = [name: string, call: () => Promise<unknown>, method: string, path: string, body?: string | object];

const skillFields = { name: 'Deploy checklist', description: 'Before a release', body: ' # Steps ', tags: ['deploy'] };
const feedBody = { name: 'Sales', description: '', scopeTags: ['pricing'], includeSkills: true, clientId: null };
const clientBody = { name: 'Northwind', engagement: 'Cost programme', description: '' };
const role = { name: 'Steward', description: 'Governs memory', capabilities: ['memory.govern'] };

const rows: Row[] = [
  // Sign-in
  ['apiValidateInvite', () => api.apiValidateInvite('inv-1'), 'GET', '/api/invites/validate/inv-1'],
  ['apiValidateInvite (token with /?#)', () => api.apiValidateInvite('a/b?c#d'), 'GET', '/api/invites/validate/a%2Fb%3Fc%23d'],
  [
    'apiSignup (new workspace)',
    () => api.apiSignup({ inviteToken: 'inv', password: 'pw12345678', name: 'Ada', orgName: 'Northwind' }),
    'POST',
    '/api/auth/signup',
    { inviteToken: 'inv', password: 'pw12345678', name: 'Ada', orgName: 'Northwind' },
  ],
  [
    'apiSignup (join, blank name)',
    () => api.apiSignup({ inviteToken: 'inv', password: 'pw12345678', name: '  ', orgName: undefined }),
    'POST',
    '/api/auth/signup',
    { inviteToken: 'inv', password: 'pw12345678' },
  ],
  ['apiLogin', () => api.apiLogin('a@b.co', 'pw'), 'POST', '/api/auth/app-login', { email: 'a@b.co', password: 'pw' }],
  ['apiMe', () => api.apiMe(), 'GET', '/api/auth/me'],
  ['apiOnboarded', () => api.apiOnboarded(), 'POST', '/api/auth/onboarded', '{}'],
  ['apiForgot', () => api.apiForgot('a@b.co'), 'POST', '/api/auth/forgot', { email: 'a@b.co' }],
  ['apiReset', () => api.apiReset('rt', 'newpass'), 'POST', '/api/auth/reset', { token: 'rt', password: 'newpass' }],
  [
    'apiChangePassword',
    () => api.apiChangePassword('old', 'new'),
    'POST',
    '/api/auth/change-password',
    { currentPassword: 'old', newPassword: 'new' },
  ],
  ['apiLogout', () => api.apiLogout(), 'POST', '/api/auth/logout', '{}'],
  ['apiHealth', () => api.apiHealth(), 'GET', '/api/health'],
  // Organisation
  ['apiGetOrg', () => api.apiGetOrg(), 'GET', '/api/org'],
  ['apiRenameOrg', () => api.apiRenameOrg('Northwind'), 'PATCH', '/api/org', { name: 'Northwind' }],
  ['apiInviteTeammate (default role)', () => api.apiInviteTeammate('x@y.co'), 'POST', '/api/org/invites', { email: 'x@y.co', orgRole: 'member' }],
  ['apiInviteTeammate (admin)', () => api.apiInviteTeammate('x@y.co', 'admin'), 'POST', '/api/org/invites', { email: 'x@y.co', orgRole: 'admin' }],
  ['apiRevokeTeamInvite', () => api.apiRevokeTeamInvite('i 1'), 'POST', '/api/org/invites/i%201/revoke', '{}'],
  ['apiSetMemberRole', () => api.apiSetMemberRole('u1', 'admin'), 'PATCH', '/api/org/members/u1', { orgRole: 'admin' }],
  ['apiSetMemberCustomRole', () => api.apiSetMemberCustomRole('u1', 'r1'), 'PATCH', '/api/org/members/u1', { customRoleId: 'r1' }],
  ['apiSetMemberCustomRole (clear)', () => api.apiSetMemberCustomRole('u1', null), 'PATCH', '/api/org/members/u1', { customRoleId: null }],
  ['apiRemoveMember', () => api.apiRemoveMember('u1'), 'DELETE', '/api/org/members/u1'],
  ['apiCreateRole', () => api.apiCreateRole(role), 'POST', '/api/org/roles', role],
  ['apiUpdateRole', () => api.apiUpdateRole('r1', role), 'PATCH', '/api/org/roles/r1', role],
  ['apiDeleteRole', () => api.apiDeleteRole('r1'), 'DELETE', '/api/org/roles/r1'],
  // Memories
  ['fetchMemories', () => api.fetchMemories(), 'GET', '/api/memories?page=1&limit=50'],
  ['fetchMemoryPage', () => api.fetchMemoryPage(3, 20), 'GET', '/api/memories?page=3&limit=20'],
  ['fetchMemoryStats', () => api.fetchMemoryStats(), 'GET', '/api/memories/stats'],
  ['apiApprove (owner)', () => api.apiApprove('m-1', 'u1'), 'POST', '/api/memories/m-1/approve', { ownerId: 'u1' }],
  ['apiApprove (no owner)', () => api.apiApprove('m-1'), 'POST', '/api/memories/m-1/approve', '{}'],
  ['apiReject', () => api.apiReject('m-1'), 'POST', '/api/memories/m-1/reject', '{}'],
  ['apiBulkMemories', () => api.apiBulkMemories(['a', 'b'], 'reject'), 'POST', '/api/memories/bulk', { ids: ['a', 'b'], action: 'reject' }],
  ['apiEdit (statement)', () => api.apiEdit('m-1', { statement: '' }), 'PATCH', '/api/memories/m-1', { statement: '' }],
  [
    'apiEdit (owner)',
    () => api.apiEdit('m-1', { ownerId: 'u9', ownerName: null }),
    'PATCH',
    '/api/memories/m-1',
    { ownerId: 'u9', ownerName: null },
  ],
  [
    'apiAddMemory (blank detail left out)',
    () => api.apiAddMemory({ statement: 'S', detail: '  ', kind: 'fact', tags: [], ownerId: null }),
    'POST',
    '/api/memories',
    { statement: 'S', kind: 'fact', tags: [], ownerId: null },
  ],
  ['apiAddMemory (string)', () => api.apiAddMemory('Deploys on Thursdays'), 'POST', '/api/memories', { statement: 'Deploys on Thursdays' }],
  [
    'apiAddMemory (input)',
    () => api.apiAddMemory({ statement: 'S', kind: 'fact', tags: [], ownerId: null, ownerName: null }),
    'POST',
    '/api/memories',
    { statement: 'S', kind: 'fact', tags: [], ownerId: null, ownerName: null },
  ],
  ['apiRestore', () => api.apiRestore('m-1'), 'POST', '/api/memories/m-1/restore', '{}'],
  ['apiVerifyMemory', () => api.apiVerifyMemory('m-1'), 'POST', '/api/memories/m-1/verify', '{}'],
  ['apiDeleteMemory', () => api.apiDeleteMemory('m/1'), 'DELETE', '/api/memories/m%2F1'],
  ['apiIngest (label)', () => api.apiIngest('Some text', 'Pricing doc'), 'POST', '/api/memories/ingest', { text: 'Some text', sourceLabel: 'Pricing doc' }],
  ['apiIngest (no label)', () => api.apiIngest('Some text'), 'POST', '/api/memories/ingest', { text: 'Some text' }],
  // Connectors
  ['fetchConnectors', () => api.fetchConnectors(), 'GET', '/api/connectors'],
  ['apiAddUrlConnector', () => api.apiAddUrlConnector('https://docs.example/x'), 'POST', '/api/connectors', { provider: 'url', url: 'https://docs.example/x' }],
  ['apiAddNotionConnector', () => api.apiAddNotionConnector('ntn_1'), 'POST', '/api/connectors', { provider: 'notion', token: 'ntn_1' }],
  ['apiAddGithubConnector', () => api.apiAddGithubConnector('', 'o/r'), 'POST', '/api/connectors', { provider: 'github', token: '', repos: 'o/r' }],
  [
    'apiAddJiraConnector',
    () => api.apiAddJiraConnector('https://x.atlassian.net', 'a@b.co', 't'),
    'POST',
    '/api/connectors',
    { provider: 'jira', url: 'https://x.atlassian.net', email: 'a@b.co', token: 't' },
  ],
  [
    'apiAddJiraConnector (query)',
    () => api.apiAddJiraConnector('u', 'e', 't', 'project = X'),
    'POST',
    '/api/connectors',
    { provider: 'jira', url: 'u', email: 'e', token: 't', jql: 'project = X' },
  ],
  ['apiAddLinearConnector', () => api.apiAddLinearConnector('lin_1'), 'POST', '/api/connectors', { provider: 'linear', token: 'lin_1' }],
  ['apiAddSharePointConnector', () => api.apiAddSharePointConnector('https://t.sharepoint.com/sites/x'), 'POST', '/api/connectors', { provider: 'sharepoint', site: 'https://t.sharepoint.com/sites/x' }],
  [
    'apiAddConfluenceConnector',
    () => api.apiAddConfluenceConnector('https://x.atlassian.net/wiki', 'a@b.co', 't'),
    'POST',
    '/api/connectors',
    { provider: 'confluence', url: 'https://x.atlassian.net/wiki', email: 'a@b.co', token: 't' },
  ],
  ['apiSyncConnector', () => api.apiSyncConnector('c1'), 'POST', '/api/connectors/c1/sync', '{}'],
  ['apiRemoveConnector', () => api.apiRemoveConnector('c1'), 'DELETE', '/api/connectors/c1'],
  ['apiDriveStatus', () => api.apiDriveStatus(), 'GET', '/api/connectors/gdrive/status'],
  ['apiDriveStart', () => api.apiDriveStart(), 'GET', '/api/connectors/gdrive/start'],
  ['apiSharePointStatus', () => api.apiSharePointStatus(), 'GET', '/api/connectors/sharepoint/status'],
  // Skills
  ['fetchSkills', () => api.fetchSkills(), 'GET', '/api/skills?limit=100'],
  ['fetchSkills (search)', () => api.fetchSkills('a&b c'), 'GET', '/api/skills?limit=100&q=a%26b%20c'],
  ['fetchSkillPage', () => api.fetchSkillPage(), 'GET', '/api/skills?page=1&limit=50'],
  ['fetchSkillPage (search)', () => api.fetchSkillPage(2, 10, 'x'), 'GET', '/api/skills?page=2&limit=10&q=x'],
  ['apiGetSkill', () => api.apiGetSkill('s1'), 'GET', '/api/skills/s1'],
  ['apiCreateSkill', () => api.apiCreateSkill(skillFields), 'POST', '/api/skills', skillFields],
  ['apiUpdateSkill', () => api.apiUpdateSkill('s1', skillFields), 'PATCH', '/api/skills/s1', skillFields],
  ['apiSkillAction', () => api.apiSkillAction('s1', 'archive'), 'POST', '/api/skills/s1/archive', '{}'],
  ['apiDeleteSkill', () => api.apiDeleteSkill('s1'), 'DELETE', '/api/skills/s1'],
  // Asking
  ['apiAsk', () => api.apiAsk('When do we deploy?'), 'POST', '/api/ask', { question: 'When do we deploy?' }],
  ['fetchAskSuggestions', () => api.fetchAskSuggestions(), 'GET', '/api/ask/suggestions'],
  ['fetchQuestions', () => api.fetchQuestions(), 'GET', '/api/questions'],
  ['fetchQuestions (inbox)', () => api.fetchQuestions(true), 'GET', '/api/questions?inbox=1'],
  ['apiRouteQuestion', () => api.apiRouteQuestion('Who owns X?', 'u2'), 'POST', '/api/questions', { question: 'Who owns X?', routedToUserId: 'u2' }],
  ['apiAnswerQuestion', () => api.apiAnswerQuestion('q1', 'The platform team.'), 'POST', '/api/questions/q1/answer', { answer: 'The platform team.' }],
  ['apiDismissQuestion', () => api.apiDismissQuestion('q1'), 'POST', '/api/questions/q1/dismiss', '{}'],
  // Feeds, agents, pulls
  ['fetchFeeds', () => api.fetchFeeds(), 'GET', '/api/feeds?page=1&limit=25'],
  ['fetchFeeds (query)', () => api.fetchFeeds(2, 25, 'sales & gtm'), 'GET', '/api/feeds?page=2&limit=25&q=sales%20%26%20gtm'],
  ['apiCreateFeed', () => api.apiCreateFeed(feedBody), 'POST', '/api/feeds', feedBody],
  ['apiUpdateFeed', () => api.apiUpdateFeed('f1', feedBody), 'PATCH', '/api/feeds/f1', feedBody],
  ['apiDeleteFeed', () => api.apiDeleteFeed('f1'), 'DELETE', '/api/feeds/f1'],
  ['fetchAgents', () => api.fetchAgents(), 'GET', '/api/agents'],
  ['apiCreateAgent (defaults)', () => api.apiCreateAgent('Cursor'), 'POST', '/api/agents', { name: 'Cursor', scopes: ['all'], feedId: null }],
  ['apiCreateAgent (feed)', () => api.apiCreateAgent('Bot', ['sales'], 'f1'), 'POST', '/api/agents', { name: 'Bot', scopes: ['sales'], feedId: 'f1' }],
  ['apiRevokeAgent', () => api.apiRevokeAgent('k1'), 'POST', '/api/agents/k1/revoke', '{}'],
  ['fetchPullPage', () => api.fetchPullPage(), 'GET', '/api/pulls?page=1&limit=60'],
  ['fetchPullPage (page 2)', () => api.fetchPullPage(2, 60), 'GET', '/api/pulls?page=2&limit=60'],
  // Clients and rooms
  ['fetchClients', () => api.fetchClients(), 'GET', '/api/clients?status=active'],
  ['fetchClients (search)', () => api.fetchClients('Smith & Co'), 'GET', '/api/clients?status=active&q=Smith%20%26%20Co'],
  ['apiCreateClient', () => api.apiCreateClient(clientBody), 'POST', '/api/clients', clientBody],
  ['apiUpdateClient', () => api.apiUpdateClient('c1', clientBody), 'PATCH', '/api/clients/c1', clientBody],
  ['apiDeleteClient', () => api.apiDeleteClient('c1'), 'DELETE', '/api/clients/c1'],
  ['fetchRooms', () => api.fetchRooms(), 'GET', '/api/rooms'],
  ['apiCreateRoom', () => api.apiCreateRoom('Relaunch'), 'POST', '/api/rooms', { name: 'Relaunch', purpose: '' }],
  ['fetchRoom', () => api.fetchRoom('r1'), 'GET', '/api/rooms/r1'],
  ['apiPostRoom', () => api.apiPostRoom('r1', 'Hello'), 'POST', '/api/rooms/r1', { text: 'Hello', ask: true }],
  ['apiDraftInRoom', () => api.apiDraftInRoom('c1', 'Draft a proposal'), 'POST', '/api/rooms/c1/draft', { request: 'Draft a proposal' }],
  ['apiPromoteRoomMsg', () => api.apiPromoteRoomMsg('r1', 'm 2'), 'POST', '/api/rooms/r1/m%202/promote', '{}'],
  ['apiExportRoomDoc', () => api.apiExportRoomDoc('c1', 'm2'), 'POST', '/api/clients/c1/room/m2/export-doc', '{}'],
];

/** An answer every member accepts, so the table checks only what is sent. */
const anyAnswer = {
  user: { id: 'u1' },
  accessToken: 't',
  memories: [],
  connectors: [],
  skills: [],
  skill: { id: 's1' },
  questions: [],
  question: { id: 'q1' },
  feeds: [],
  agents: [],
  token: 'zk_secret',
  pulls: [],
  clients: [],
  client: { id: 'c1' },
  rooms: [],
  room: { id: 'r1' },
  answer: 'text',
  suggestions: [],
  url: 'https://consent.example',
  link: 'https://doc.example',
  approved: 1,
  draft: 2,
  rejected: 3,
};

describe('request members', () => {
  it.each(rows)('%s', async (_name, call, method, path, body) => {
    const sent = fakeService(() => json(200, anyAnswer));
    await call();
    expect(sent).toHaveLength(1);
    expect(sent[0].method).toBe(method);
    expect(sent[0].path).toBe(path);
    if (body === undefined) expect(sent[0].body).toBeUndefined();
    else if (typeof body === 'string') expect(sent[0].body).toBe(body);
    else expect(JSON.parse(String(sent[0].body))).toStrictEqual(body);
  });

  it.each(['', '.', '..'])('refuses the id %j in a path without sending anything', async (id) => {
    const sent = fakeService(() => json(200, anyAnswer));
    await expect(api.apiDeleteMemory(id)).rejects.toThrow('Invalid identifier');
    expect(sent).toHaveLength(0);
  });
});

describe('answer mapping', () => {
  it('drops an empty or missing memory detail and keeps the page meta', async () => {
    fakeService(() =>
      json(200, {
        memories: [
          { id: 'a', detail: '' },
          { id: 'b', detail: 'Context.' },
          { id: 'c', detail: null, citations: [{ provider: 'slack' }] },
          'garbage',
        ],
        total: 120,
        page: 1,
        limit: 50,
        pages: 3,
        hasMore: true,
      }),
    );
    const { memories, meta } = await api.fetchMemoryPage();
    expect(memories.map((m) => 'detail' in m)).toEqual([false, true, false]);
    expect(memories[1].detail).toBe('Context.');
    expect(memories[0]).toMatchObject({ citations: [], tags: [] });
    expect(memories[2].citations).toHaveLength(1);
    expect(meta).toEqual({ total: 120, page: 1, limit: 50, pages: 3, hasMore: true });
  });

  it('makes every drawn field of a malformed memory safe to use', async () => {
    fakeService(() =>
      json(200, {
        memories: [{ id: 'm', ownerId: '', confidence: 'high', tags: ['ok', 3], citations: [null, { provider: 'slack' }] }],
      }),
    );
    const [memory] = await api.fetchMemories();
    expect(memory).toEqual({
      id: 'm',
      kind: '',
      statement: '',
      status: '',
      confidence: 0,
      ownerId: null,
      tags: ['ok'],
      citations: [{ provider: 'slack', sourceLabel: '', quote: '' }],
    });
  });

  it('fails a page whose list is missing, so the held list is kept', async () => {
    fakeService(() => json(200, { items: [] }));
    await expect(api.fetchMemoryPage()).rejects.toThrow('no “memories” list');
  });

  it('maps service agents to key records', async () => {
    const now = Date.now();
    fakeService(() =>
      json(200, {
        agents: [
          { id: 'k1', name: 'A', keyPreview: 'zk_1…2', scopes: ['sales', 'all'], lastUsed: null, status: 'active', feedId: 'f1' },
          { id: 'k2', name: 'B', keyPreview: 'zk_3…4', scopes: ['sales', 'pricing'], lastUsed: new Date(now - 5 * 60_000).toISOString(), status: 'revoked' },
          { id: 'k3', name: 'C', keyPreview: 'zk_5…6', scopes: [], lastUsed: new Date(now - 3 * 3_600_000).toISOString(), status: 'active', feedId: null },
          { id: 'k4', name: 'D', keyPreview: 'zk_7…8', lastUsed: new Date(now).toISOString(), status: 'active' },
        ],
      }),
    );
    const keys = await api.fetchAgents();
    expect(keys.map((k) => [k.scopes, k.lastUsed])).toEqual([
      ['all memory · read', 'never'],
      ['sales, pricing · read', '5m ago'],
      ['all memory · read', '3h ago'],
      ['all memory · read', 'just now'],
    ]);
    expect(keys[0]).toMatchObject({ id: 'k1', name: 'A', keyPreview: 'zk_1…2', status: 'active', feedId: 'f1' });
    expect(keys[2].feedId).toBeUndefined();
  });

  it('maps service pulls to pull records', async () => {
    const now = Date.now();
    fakeService(() =>
      json(200, {
        pulls: [
          { id: 'p1', agent: 'Cursor', tool: 'ask_zarn', query: 'deploy', served: 2, at: new Date(now - 2 * 86_400_000).toISOString(), memoryIds: ['m-2', 'm-3'], feedId: 'f1', feedName: 'Eng' },
          { id: 'p2', agent: 'Bot', tool: 'memory_get', query: 'x', served: 0, at: new Date(now).toISOString(), memoryIds: [], feedId: '', feedName: '' },
        ],
        total: 2,
        page: 1,
        limit: 60,
        pages: 1,
        hasMore: false,
      }),
    );
    const { pulls, meta } = await api.fetchPullPage();
    expect(pulls[0]).toEqual({ id: 'p1', agent: 'Cursor', tool: 'ask_zarn', query: 'deploy', served: 2, at: '2d ago', memoryId: 'm-2', feedId: 'f1', feedName: 'Eng' });
    expect(pulls[1]).toEqual({ id: 'p2', agent: 'Bot', tool: 'memory_get', query: 'x', served: 0, at: 'just now' });
    expect(meta.hasMore).toBe(false);
  });

  it('writes the MCP client configuration with the headers on one line', () => {
    const expected = [
      '{',
      '  "mcpServers": {',
      '    "zarn": {',
      '      "type": "streamable-http",',
      `      "url": "${api.API_BASE}/mcp",`,
      '      "headers": { "Authorization": "Bearer zk_abc" }',
      '    }',
      '  }',
      '}',
    ].join('\n');
    expect(api.mcpConfig('zk_abc')).toBe(expected);
    expect(JSON.parse(api.mcpConfig())).toEqual({
      mcpServers: { zarn: { type: 'streamable-http', url: `${api.API_BASE}/mcp`, headers: { Authorization: 'Bearer zk_…' } } },
    });
    expect(JSON.parse(api.demoFeedMcpConfig({ id: 'feed-public', endpoint: '/public' })).mcpServers).toEqual({
      'zarn-public': { type: 'streamable-http', url: `${api.API_BASE}/mcp/public`, headers: { Authorization: 'Bearer zk_…' } },
    });
  });

  it.each([
    ['apiDriveStart', () => api.apiDriveStart(), { url: 'javascript:alert(1)' }],
    ['apiDriveStart', () => api.apiDriveStart(), { url: '' }],
    ['apiExportRoomDoc', () => api.apiExportRoomDoc('c1', 'm1'), { link: 'data:text/html,<script>1</script>' }],
    ['apiExportRoomDoc', () => api.apiExportRoomDoc('c1', 'm1'), {}],
  ])('%s refuses an address that is not http(s): %j', async (_name, call, answer) => {
    fakeService(() => json(200, answer));
    await expect(call()).rejects.toThrow('Unexpected answer from the service');
  });

  it('builds a client room from the client when the view carries no room', async () => {
    fakeService(() =>
      json(200, { client: { id: 'c7', name: 'Northwind', engagement: 'Cost programme', accent: '#5b7aa5' }, messages: [null, { id: 'x' }] }),
    );
    const view = await api.fetchRoom('c7');
    expect(view.room).toEqual({ id: 'c7', clientId: 'c7', kind: 'client', name: 'Northwind', subtitle: 'Cost programme', accent: '#5b7aa5' });
    expect(view.messages).toEqual([{ id: 'x', role: '', text: '', authorName: '' }]);
    expect(view.active).toEqual([]);
    fakeService(() => json(200, { messages: [] }));
    await expect(api.fetchRoom('r1')).rejects.toThrow('no room');
  });

  it('reads an organisation without roles, or with odd lists, as empty lists', async () => {
    fakeService(() => json(200, { org: { name: 'Northwind' }, yourRole: 'owner', members: [{ id: 'u1' }, 'x'], invites: null }));
    const org = await api.apiGetOrg();
    expect(org).toMatchObject({ org: { name: 'Northwind' }, invites: [], roles: [], allCapabilities: [] });
    expect(org.members).toEqual([{ id: 'u1', name: '', email: '', orgRole: '' }]);
  });

  it('reads counts and per-file results that the service left out as none', async () => {
    fakeService(() => json(200, { files: [{ filename: 'a.pdf' }, { filename: 'b.bin', error: 'Unreadable' }, 7] }));
    await expect(api.apiUploadFiles([new File(['a'], 'a.pdf')])).resolves.toEqual({
      created: 0,
      files: [{ filename: 'a.pdf' }, { filename: 'b.bin', error: 'Unreadable' }],
    });
    fakeService(() => json(200, {}));
    await expect(api.apiSyncConnector('c1')).resolves.toEqual({ created: 0 });
    await expect(api.apiAddUrlConnector('https://docs.example')).resolves.toEqual({ created: 0 });
    await expect(api.apiIngest('Some text')).resolves.toEqual({ created: [], engine: '' });
  });

  it('fills the drawn fields of list records the service sent without them, and leaves flags alone', async () => {
    fakeService(() =>
      json(200, {
        feeds: [{ id: 7, includeSkills: false, scopeTags: ['sales', null] }],
        clients: [{ id: 'c1', memories: 'many' }],
        skills: [{ id: 's1', tags: 'a,b' }],
      }),
    );
    const { feeds } = await api.fetchFeeds();
    expect(feeds).toEqual([
      { id: '7', name: '', description: '', accent: '', memories: 0, agents: 0, pulls: 0, scopeTags: ['sales'], includeSkills: false },
    ]);
    expect((await api.fetchClients())[0]).toMatchObject({ name: '', engagement: '', memories: 0, skills: 0 });
    expect((await api.fetchSkills())[0]).toMatchObject({ name: '', status: '', tags: [], pulls: 0 });
  });

  it('returns no user record when a sign-in answer carries none', async () => {
    fakeService(() => json(200, { accessToken: 't', user: 'nobody' }));
    await expect(api.apiLogin('a@b.co', 'pw')).resolves.toBeNull();
    await expect(api.apiMe()).resolves.toBeNull();
  });
});
