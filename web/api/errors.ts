/** A refused service request: the message is the text a screen shows. */
export class ApiError extends Error {
  readonly status: number;

  constructor(message: string, status: number) {
    super(message);
    this.name = 'ApiError';
    this.status = status;
  }
}

/**
 * The error for an answer outside the 200 range: the body's `error` text when
 * the body is JSON carrying a non-empty one, else the status digits ("500").
 */
export async function errorFromResponse(res: Response): Promise<ApiError> {
  let text = String(res.status);
  try {
    const body: unknown = JSON.parse(await res.text());
    if (body && typeof body === 'object') {
      const field = (body as { error?: unknown }).error;
      if (typeof field === 'string' && field.trim() !== '') text = field;
    }
  } catch {
    // Not JSON (an HTML error page, an empty body): the status digits stand.
  }
  return new ApiError(text, res.status);
}

/** The JSON body of a successful answer; a body that is not JSON fails with the parser's error. */
export async function jsonBody<T>(res: Response): Promise<T> {
  return JSON.parse(await res.text()) as T;
}
