// File uploads are the one request outside apiRequest: the multipart body
// needs the encoder's own content type, and a refused token is reported as a
// failure instead of being renewed.
import { API_BASE } from './config';
import { errorFromResponse, jsonBody } from './errors';
import { getToken } from './token';
import type { UploadClient, UploadResult } from './types';

/** POST /api/connectors/upload: one "files" part per file, plus the client's id and name when given. */
export async function apiUploadFiles(files: readonly File[], client?: UploadClient | null): Promise<UploadResult> {
  const form = new FormData();
  for (const file of files) form.append('files', file, file.name);
  if (client) {
    form.append('clientId', client.id);
    form.append('clientName', client.name);
  }
  const headers = new Headers();
  const token = getToken();
  if (token) headers.set('authorization', `Bearer ${token}`);
  const res = await fetch(`${API_BASE}/api/connectors/upload`, {
    method: 'POST',
    body: form,
    headers,
    credentials: 'include',
  });
  if (!res.ok) throw await errorFromResponse(res);
  return jsonBody<UploadResult>(res);
}

/** Uploads one file without a client. */
export function apiUploadFile(file: File): Promise<UploadResult> {
  return apiUploadFiles([file]);
}
