// Agent keys: the service's agent records become the key records the store holds.
import { timeAgo } from '../widgets/timeAgo';
import { recordList } from './answers';
import { apiRequest, EMPTY_BODY } from './client';
import { segment } from './path';
import type { AgentKey, ServiceAgent } from './types';

export const ALL_MEMORY_SCOPE = 'all memory · read';

/** "all memory · read" for no scopes or any "all"; otherwise the scopes joined, then " · read". */
export function scopeLabel(scopes: readonly string[] | null | undefined): string {
  if (!Array.isArray(scopes) || scopes.length === 0 || scopes.includes('all')) return ALL_MEMORY_SCOPE;
  return `${scopes.join(', ')} · read`;
}

export function toAgentKey(agent: ServiceAgent, now: number = Date.now()): AgentKey {
  return {
    id: String(agent.id),
    name: typeof agent.name === 'string' ? agent.name : '',
    keyPreview: typeof agent.keyPreview === 'string' ? agent.keyPreview : '',
    scopes: scopeLabel(agent.scopes),
    lastUsed: agent.lastUsed ? timeAgo(agent.lastUsed, now) : 'never',
    status: typeof agent.status === 'string' ? agent.status : '',
    feedId: typeof agent.feedId === 'string' && agent.feedId !== '' ? agent.feedId : undefined,
  };
}

export async function fetchAgents(): Promise<AgentKey[]> {
  const now = Date.now();
  return recordList<ServiceAgent>(await apiRequest<unknown>('/api/agents'), 'agents').map((a) => toAgentKey(a, now));
}

/** The full secret of the new key; the service never sends it again. */
export async function apiCreateAgent(
  name: string,
  scopes: readonly string[] = ['all'],
  feedId?: string | null,
): Promise<string> {
  const answer = await apiRequest<{ token?: unknown } | null>('/api/agents', {
    method: 'POST',
    body: JSON.stringify({ name, scopes, feedId: feedId ?? null }),
  });
  if (typeof answer?.token !== 'string' || answer.token === '') {
    throw new Error('Unexpected answer from the service: no key token');
  }
  return answer.token;
}

export async function apiRevokeAgent(id: string): Promise<void> {
  await apiRequest(`/api/agents/${segment(id)}/revoke`, { method: 'POST', body: EMPTY_BODY });
}
