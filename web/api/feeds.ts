// Feeds (scoped slices of approved memory read over MCP) and the MCP client
// configuration people paste into their agents.
import { recordList, shaped } from './answers';
import { apiRequest } from './client';
import { API_BASE } from './config';
import { query, segment } from './path';
import type { DemoFeed, Feed, FeedListPage, FeedWriteBody } from './types';

/** `q` only when the query is not empty. */
export async function fetchFeeds(page = 1, limit = 25, q = ''): Promise<FeedListPage> {
  const answer = await apiRequest<Partial<FeedListPage> | null>(`/api/feeds${query({ page, limit, q: q || undefined })}`);
  const feeds = recordList<Feed>(answer, 'feeds').map((feed) =>
    shaped(feed, {
      texts: ['name', 'description', 'accent'],
      counts: ['memories', 'agents', 'pulls'],
      textLists: ['scopeTags'],
    }),
  );
  const tags = Array.isArray(answer?.availableTags) ? answer.availableTags : [];
  return {
    feeds,
    availableTags: tags.filter((tag): tag is string => typeof tag === 'string'),
    total: typeof answer?.total === 'number' ? answer.total : feeds.length,
    page: typeof answer?.page === 'number' ? answer.page : page,
    hasMore: answer?.hasMore === true,
  };
}

function feedBody(body: FeedWriteBody): string {
  return JSON.stringify({
    name: body.name,
    description: body.description,
    scopeTags: body.scopeTags,
    includeSkills: body.includeSkills,
    clientId: body.clientId ?? null,
  });
}

export async function apiCreateFeed(body: FeedWriteBody): Promise<void> {
  await apiRequest('/api/feeds', { method: 'POST', body: feedBody(body) });
}

export async function apiUpdateFeed(id: string, body: FeedWriteBody): Promise<void> {
  await apiRequest(`/api/feeds/${segment(id)}`, { method: 'PATCH', body: feedBody(body) });
}

export async function apiDeleteFeed(id: string): Promise<void> {
  await apiRequest(`/api/feeds/${segment(id)}`, { method: 'DELETE' });
}

/** How agent keys begin; the placeholder token is this prefix and an ellipsis. */
export const AGENT_KEY_PREFIX = 'zk_';
export const PLACEHOLDER_AGENT_TOKEN = `${AGENT_KEY_PREFIX}…`;

/** The MCP client configuration document: two-space indentation, the headers on one line, no final newline. */
export function mcpConfigText(serverName: string, url: string, token: string): string {
  const headers = `{ ${JSON.stringify('Authorization')}: ${JSON.stringify(`Bearer ${token}`)} }`;
  return [
    '{',
    '  "mcpServers": {',
    `    ${JSON.stringify(serverName)}: {`,
    '      "type": "streamable-http",',
    `      "url": ${JSON.stringify(url)},`,
    `      "headers": ${headers}`,
    '    }',
    '  }',
    '}',
  ].join('\n');
}

/** The configuration for the service's MCP endpoint, with the given agent token or the placeholder. */
export function mcpConfig(token?: string | null): string {
  return mcpConfigText('zarn', `${API_BASE}/mcp`, token || PLACEHOLDER_AGENT_TOKEN);
}

/** A demo feed's own configuration: server "zarn-sales", address …/mcp/sales, placeholder token. */
export function demoFeedMcpConfig(feed: Pick<DemoFeed, 'id' | 'endpoint'>): string {
  const server = `zarn-${feed.id.replace(/^feed-/, '')}`;
  return mcpConfigText(server, `${API_BASE}/mcp${feed.endpoint}`, PLACEHOLDER_AGENT_TOKEN);
}
