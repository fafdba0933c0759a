// Connectors: the list, one add request per provider, sync, removal and the
// set-up state of the two providers configured on the service side.
import { recordList } from './answers';
import { apiRequest, EMPTY_BODY } from './client';
import { segment } from './path';
import type { Connector, ConnectorAddResult, ConnectorSyncResult } from './types';

export async function fetchConnectors(): Promise<Connector[]> {
  return recordList<Connector>(await apiRequest<unknown>('/api/connectors'), 'connectors');
}

function addConnector(fields: Record<string, string | undefined>): Promise<ConnectorAddResult> {
  return apiRequest<ConnectorAddResult>('/api/connectors', { method: 'POST', body: JSON.stringify(fields) });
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

export function apiSyncConnector(id: string): Promise<ConnectorSyncResult> {
  return apiRequest<ConnectorSyncResult>(`/api/connectors/${segment(id)}/sync`, { method: 'POST', body: EMPTY_BODY });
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

/** The address of the Google consent page. */
export async function apiDriveStart(): Promise<string> {
  const answer = await apiRequest<{ url?: unknown } | null>('/api/connectors/gdrive/start');
  if (typeof answer?.url !== 'string' || answer.url === '') {
    throw new Error('Unexpected answer from the service: no consent address');
  }
  return answer.url;
}

/** Whether the Azure app credentials are set up on the service. */
export function apiSharePointStatus(): Promise<boolean> {
  return configured('/api/connectors/sharepoint/status');
}

export { apiUploadFile, apiUploadFiles } from './upload';
