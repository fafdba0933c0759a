// Connectors: the list, one add request per provider, sync, removal and the
// set-up state of the two providers configured on the service side.
import { countOr0, recordList, shaped, webAddress } from './answers';
import { apiRequest, EMPTY_BODY } from './client';
import { segment } from './path';
import type { Connector, ConnectorAddResult, ConnectorSyncResult } from './types';

export async function fetchConnectors(): Promise<Connector[]> {
  return recordList<Connector>(await apiRequest<unknown>('/api/connectors'), 'connectors').map((connector) =>
    shaped(connector, { texts: ['provider', 'label', 'status'], counts: ['itemsSynced'] }),
  );
}

/** `created` reads as 0 when the answer leaves it out; `syncError` only when it is a non-empty text. */
async function addConnector(fields: Record<string, string | undefined>): Promise<ConnectorAddResult> {
  const answer = await apiRequest<{ created?: unknown; syncError?: unknown } | null>('/api/connectors', {
    method: 'POST',
    body: JSON.stringify(fields),
  });
  const result: ConnectorAddResult = { created: countOr0(answer?.created) };
  if (typeof answer?.syncError === 'string' && answer.syncError !== '') result.syncError = answer.syncError;
  return result;
}

export function apiAddUrlConnector(url: string): Promise<ConnectorAddResult> {
  return addConnector({ provider: 'url', url });
}

export function apiAddNotionConnector(token: string): Promise<ConnectorAddResult> {
  return addConnector({ provider: 'notion', token });
}

/** `token` may be empty for public repositories. */
export function apiAddGithubConnector(token: string, repos: string): Promise<ConnectorAddResult> {
  return addConnector({ provider: 'github', token, repos });
}

/** `jql` only when a query is given. */
export function apiAddJiraConnector(
  url: string,
  email: string,
  token: string,
  jql?: string,
): Promise<ConnectorAddResult> {
  return addConnector({ provider: 'jira', url, email, token, jql: jql || undefined });
}

export function apiAddLinearConnector(token: string): Promise<ConnectorAddResult> {
  return addConnector({ provider: 'linear', token });
}

export function apiAddSharePointConnector(site: string): Promise<ConnectorAddResult> {
  return addConnector({ provider: 'sharepoint', site });
}

export function apiAddConfluenceConnector(url: string, email: string, token: string): Promise<ConnectorAddResult> {
  return addConnector({ provider: 'confluence', url, email, token });
}

export async function apiSyncConnector(id: string): Promise<ConnectorSyncResult> {
  const answer = await apiRequest<{ created?: unknown } | null>(`/api/connectors/${segment(id)}/sync`, {
    method: 'POST',
    body: EMPTY_BODY,
  });
  return { created: countOr0(answer?.created) };
}

export async function apiRemoveConnector(id: string): Promise<void> {
  await apiRequest(`/api/connectors/${segment(id)}`, { method: 'DELETE' });
}

async function configured(path: string): Promise<boolean> {
  const answer = await apiRequest<{ configured?: unknown } | null>(path);
  return answer?.configured === true;
}

/** Whether the Google credentials are set up on the service. */
export function apiDriveStatus(): Promise<boolean> {
  return configured('/api/connectors/gdrive/status');
}

/** The address of the Google consent page; the whole window moves there, so only an http(s) address passes. */
export async function apiDriveStart(): Promise<string> {
  const answer = await apiRequest<{ url?: unknown } | null>('/api/connectors/gdrive/start');
  return webAddress(answer?.url, 'consent address');
}

/** Whether the Azure app credentials are set up on the service. */
export function apiSharePointStatus(): Promise<boolean> {
  return configured('/api/connectors/sharepoint/status');
}

export { apiUploadFile, apiUploadFiles } from './upload';
