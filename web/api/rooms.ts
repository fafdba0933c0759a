// Rooms: shared threads of people and agents, drafting, promotion and export.
import { recordList } from './answers';
import { apiRequest, EMPTY_BODY } from './client';
import { segment } from './path';
import type { RoomDraftAnswer, RoomSummary, RoomView } from './types';

export async function fetchRooms(): Promise<RoomSummary[]> {
  return recordList<RoomSummary>(await apiRequest<unknown>('/api/rooms'), 'rooms');
}

export async function apiCreateRoom(name: string, purpose = ''): Promise<void> {
  await apiRequest('/api/rooms', { method: 'POST', body: JSON.stringify({ name, purpose }) });
}

/** A room's view, for a room id or a client id; messages and active names read as empty lists when absent. */
export async function fetchRoom(id: string): Promise<RoomView> {
  const view = await apiRequest<RoomView | null>(`/api/rooms/${segment(id)}`);
  if (!view || typeof view !== 'object' || (!view.room && !view.client)) {
    throw new Error('Unexpected answer from the service: no room');
  }
  return {
    ...view,
    messages: Array.isArray(view.messages) ? view.messages : [],
    active: Array.isArray(view.active) ? view.active : [],
  };
}

export async function apiPostRoom(id: string, text: string, ask = true): Promise<void> {
  await apiRequest(`/api/rooms/${segment(id)}`, { method: 'POST', body: JSON.stringify({ text, ask }) });
}

/**
 * The draft's answer, whose `text` is the draft, or null when the service
 * accepted the request without sending one back (the room view reloads anyway).
 */
export async function apiDraftInRoom(id: string, request: string): Promise<RoomDraftAnswer | null> {
  const answer = await apiRequest<{ answer?: unknown } | null>(`/api/rooms/${segment(id)}/draft`, {
    method: 'POST',
    body: JSON.stringify({ request }),
  });
  const draft = answer?.answer as Partial<RoomDraftAnswer> | undefined;
  return draft && typeof draft === 'object' && typeof draft.text === 'string' ? { text: draft.text } : null;
}

export async function apiPromoteRoomMsg(roomId: string, msgId: string): Promise<void> {
  await apiRequest(`/api/rooms/${segment(roomId)}/${segment(msgId)}/promote`, { method: 'POST', body: EMPTY_BODY });
}

/** The address of the new document. */
export async function apiExportRoomDoc(clientId: string, msgId: string): Promise<string> {
  const answer = await apiRequest<{ link?: unknown } | null>(
    `/api/clients/${segment(clientId)}/room/${segment(msgId)}/export-doc`,
    { method: 'POST', body: EMPTY_BODY },
  );
  if (typeof answer?.link !== 'string' || answer.link === '') {
    throw new Error('Unexpected answer from the service: no document link');
  }
  return answer.link;
}
