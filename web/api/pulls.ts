// The pull log: service pulls become the pull records the store holds.
import { timeAgo } from '../widgets/timeAgo';
import { pageMeta, recordList } from './answers';
import { apiRequest } from './client';
import { query } from './path';
import type { Pull, PullPage, ServicePull } from './types';

export function toPull(pull: ServicePull, now: number = Date.now()): Pull {
  const record: Pull = {
    id: String(pull.id),
    agent: typeof pull.agent === 'string' ? pull.agent : '',
    tool: typeof pull.tool === 'string' ? pull.tool : '',
    query: typeof pull.query === 'string' ? pull.query : '',
    served: typeof pull.served === 'number' ? pull.served : 0,
    at: timeAgo(pull.at, now),
  };
  const first = Array.isArray(pull.memoryIds) ? pull.memoryIds[0] : undefined;
  if (first) record.memoryId = first;
  if (pull.feedId) record.feedId = pull.feedId;
  if (pull.feedName) record.feedName = pull.feedName;
  return record;
}

export async function fetchPullPage(page = 1, limit = 60): Promise<PullPage> {
  const answer = await apiRequest<unknown>(`/api/pulls${query({ page, limit })}`);
  const now = Date.now();
  const pulls = recordList<ServicePull>(answer, 'pulls').map((p) => toPull(p, now));
  return { pulls, meta: pageMeta(answer, { page, limit }, pulls.length) };
}
