// Client engagements. The client asks only for active clients.
import { recordList, shaped } from './answers';
import { apiRequest } from './client';
import { query, segment } from './path';
import type { Client, ClientWriteBody } from './types';

/** `q` only when the query is not empty. */
export async function fetchClients(q = '', status = 'active'): Promise<Client[]> {
  const answer = await apiRequest<unknown>(`/api/clients${query({ status, q: q || undefined })}`);
  return recordList<Client>(answer, 'clients').map((client) =>
    shaped(client, { texts: ['name', 'engagement', 'description', 'accent'], counts: ['memories', 'skills'] }),
  );
}

function clientBody(body: ClientWriteBody): string {
  return JSON.stringify({ name: body.name, engagement: body.engagement, description: body.description });
}

/** The new client, or null when the service created it without sending the record back. */
export async function apiCreateClient(body: ClientWriteBody): Promise<Client | null> {
  const answer = await apiRequest<{ client?: Client } | null>('/api/clients', { method: 'POST', body: clientBody(body) });
  return answer?.client && typeof answer.client === 'object' ? answer.client : null;
}

export async function apiUpdateClient(id: string, body: ClientWriteBody): Promise<void> {
  await apiRequest(`/api/clients/${segment(id)}`, { method: 'PATCH', body: clientBody(body) });
}

export async function apiDeleteClient(id: string): Promise<void> {
  await apiRequest(`/api/clients/${segment(id)}`, { method: 'DELETE' });
}
