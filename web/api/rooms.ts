// Rooms: shared threads of people and agents, drafting, promotion and export.
import { recordList, shaped, textOr, webAddress } from './answers';
import { apiRequest, EMPTY_BODY } from './client';
import { segment } from './path';
import type { Room, RoomDraftAnswer, RoomMessage, RoomSummary, RoomView } from './types';

export async function fetchRooms(): Promise<RoomSummary[]> {
  return recordList<RoomSummary>(await apiRequest<unknown>('/api/rooms'), 'rooms').map((room) =>
    shaped(room, { texts: ['name', 'accent', 'kind', 'subtitle'], counts: ['messages'] }),
  );
}

export async function apiCreateRoom(name: string, purpose = ''): Promise<void> {
  await apiRequest('/api/rooms', { method: 'POST', body: JSON.stringify({ name, purpose }) });
}

const isObject = (value: unknown): value is Record<string, unknown> => !!value && typeof value === 'object';

/**
 * A room's view, for a room id or a client id. A client's engagement room may
 * come back as the client alone; the room is then built from it, so the view
 * always holds `room`. Messages and active names read as empty lists when
 * absent, and list entries of the wrong shape are dropped.
 */
export async function fetchRoom(id: string): Promise<RoomView> {
  const view = await apiRequest<unknown>(`/api/rooms/${segment(id)}`);
  const answer = isObject(view) ? view : {};
  const { room, client } = answer;
  let held: Room;
  if (isObject(room)) {
    held = {
      ...room,
      id: typeof room.id === 'string' && room.id !== '' ? room.id : id,
      kind: textOr(room.kind),
      name: textOr(room.name),
      subtitle: textOr(room.subtitle),
      accent: textOr(room.accent),
    };
  } else if (isObject(client) && client.id !== undefined && client.id !== null) {
    held = {
      id: String(client.id),
      clientId: String(client.id),
      kind: 'client',
      name: textOr(client.name),
      subtitle: textOr(client.engagement),
      accent: textOr(client.accent),
    };
  } else {
    throw new Error('Unexpected answer from the service: no room');
  }
  return {
    ...(answer as Partial<RoomView>),
    room: held,
    messages: recordList<RoomMessage>(answer, 'messages', true).map((message) =>
      shaped(message, { texts: ['role', 'text', 'authorName'] }),
    ),
    active: Array.isArray(answer.active) ? answer.active.filter((name): name is string => typeof name === 'string') : [],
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

/** The address of the new document; the button becomes a link to it, so only an http(s) address passes. */
export async function apiExportRoomDoc(clientId: string, msgId: string): Promise<string> {
  const answer = await apiRequest<{ link?: unknown } | null>(
    `/api/clients/${segment(clientId)}/room/${segment(msgId)}/export-doc`,
    { method: 'POST', body: EMPTY_BODY },
  );
  return webAddress(answer?.link, 'document link');
}
