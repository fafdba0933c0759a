// File uploads are the one request outside apiRequest: the multipart body
// needs the encoder's own content type, and a refused token is reported as a
// failure instead of being renewed.
import { API_BASE } from './config';
import { countOr0, textOr } from './answers';
import { errorFromResponse, jsonBody } from './errors';
import { getToken } from './token';
import type { UploadClient, UploadFileResult, UploadResult } from './types';

/** The upload answer with `created` a count and `files` a list of per-file results, whatever the service left out. */
function uploadResult(answer: unknown): UploadResult {
  const a = (answer && typeof answer === 'object' ? answer : {}) as { created?: unknown; files?: unknown };
  const files = (Array.isArray(a.files) ? a.files : [])
    .filter((f): f is Record<string, unknown> => !!f && typeof f === 'object')
    .map((f) => {
      const entry: UploadFileResult = { filename: textOr(f.filename) };
      if (typeof f.error === 'string' && f.error !== '') entry.error = f.error;
      return entry;
    });
  return { created: countOr0(a.created), files };
}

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
  return uploadResult(await jsonBody<unknown>(res));
}

/** Uploads one file without a client. */
export function apiUploadFile(file: File): Promise<UploadResult> {
  return apiUploadFiles([file]);
}
