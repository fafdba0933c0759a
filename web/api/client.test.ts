import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { apiLogin, apiLogout } from './auth';
import { apiRequest, UNAUTHORIZED_EVENT } from './client';
import { fakeService, json, text, type SentRequest } from './fakeService';
import { getToken, setToken } from './token';
import { apiUploadFiles } from './upload';

/** Lets the renewal slot clear (it empties a turn after settling). */
const settle = () => new Promise((resolve) => setTimeout(resolve, 5));

let unauthorized = 0;
const countUnauthorized = () => {
  unauthorized += 1;
};

beforeEach(() => {
  unauthorized = 0;
  window.addEventListener(UNAUTHORIZED_EVENT, countUnauthorized);
});

afterEach(async () => {
  window.removeEventListener(UNAUTHORIZED_EVENT, countUnauthorized);
  await settle();
  vi.unstubAllGlobals();
});

const refreshes = (sent: SentRequest[]) => sent.filter((r) => r.path === '/api/auth/refresh');

describe('apiRequest headers', () => {
  it('sends JSON content type, the bearer token and credentials on a GET', async () => {
    setToken('tok-1');
    const sent = fakeService(() => json(200, { ok: true }));
    await expect(apiRequest('/api/org')).resolves.toEqual({ ok: true });
    expect(sent).toHaveLength(1);
    expect(sent[0].method).toBe('GET');
    expect(sent[0].headers.get('content-type')).toBe('application/json');
    expect(sent[0].headers.get('authorization')).toBe('Bearer tok-1');
    expect(sent[0].credentials).toBe('include');
  });

  it('leaves out the authorization header when no token is stored', async () => {
    const sent = fakeService(() => json(200, {}));
    await apiRequest('/api/org');
    expect(sent[0].headers.has('authorization')).toBe(false);
  });

  it('reads the token afresh for every request', async () => {
    const sent = fakeService(() => json(200, {}));
    setToken('first');
    await apiRequest('/api/org');
    setToken('second');
    await apiRequest('/api/org');
    expect(sent.map((r) => r.headers.get('authorization'))).toEqual(['Bearer first', 'Bearer second']);
  });

  it('lets a caller header win over a standard one', async () => {
    const sent = fakeService(() => json(200, {}));
    await apiRequest('/api/org', { headers: { 'Content-Type': 'text/plain' } });
    expect(sent[0].headers.get('content-type')).toBe('text/plain');
  });
});

describe('apiRequest token renewal', () => {
  it('shares one renewal between three refused requests and repeats each with the new token', async () => {
    setToken('stale');
    const sent = fakeService(async (r) => {
      if (r.path === '/api/auth/refresh') {
        await settle();
        return json(200, { accessToken: 'fresh' });
      }
      return r.headers.get('authorization') === 'Bearer fresh' ? json(200, { path: r.path }) : json(401, {});
    });
    const answers = await Promise.all([apiRequest('/api/a'), apiRequest('/api/b'), apiRequest('/api/c')]);
    expect(answers).toEqual([{ path: '/api/a' }, { path: '/api/b' }, { path: '/api/c' }]);
    expect(refreshes(sent)).toHaveLength(1);
    const refresh = refreshes(sent)[0];
    expect(refresh.method).toBe('POST');
    expect(refresh.body).toBeUndefined();
    expect(refresh.headers.has('authorization')).toBe(false);
    expect(refresh.headers.has('content-type')).toBe(false);
    expect(refresh.credentials).toBe('include');
    const repeats = sent.filter((r) => r.headers.get('authorization') === 'Bearer fresh');
    expect(repeats.map((r) => r.path).sort()).toEqual(['/api/a', '/api/b', '/api/c']);
    expect(getToken()).toBe('fresh');
    expect(unauthorized).toBe(0);
  });

  it('starts a new renewal for a 401 that arrives after the last one settled', async () => {
    setToken('stale');
    let accepted = 'none';
    const sent = fakeService((r) => {
      if (r.path === '/api/auth/refresh') {
        accepted = `t${refreshes(sent).length}`;
        return json(200, { accessToken: accepted });
      }
      return r.headers.get('authorization') === `Bearer ${accepted}` ? json(200, {}) : json(401, {});
    });
    await apiRequest('/api/a');
    await settle();
    accepted = 'rotated';
    await apiRequest('/api/b');
    expect(refreshes(sent)).toHaveLength(2);
  });

  it('treats a 401 under /api/auth/ as an ordinary error with the service text', async () => {
    const sent = fakeService(() => json(401, { error: 'Wrong e-mail or password.' }));
    await expect(apiLogin('a@b.co', 'nope')).rejects.toThrow('Wrong e-mail or password.');
    expect(refreshes(sent)).toHaveLength(0);
    expect(unauthorized).toBe(0);
  });

  it('removes the token when the renewal answer carries none, and repeats without authorization', async () => {
    setToken('stale');
    const sent = fakeService((r) => {
      if (r.path === '/api/auth/refresh') return json(200, { note: 'cookie only' });
      return r.headers.has('authorization') ? json(401, {}) : json(200, { served: true });
    });
    await expect(apiRequest('/api/memories/stats')).resolves.toEqual({ served: true });
    expect(getToken()).toBeUndefined();
    expect(sent.at(-1)?.headers.has('authorization')).toBe(false);
  });

  it.each([
    ['a refused renewal', () => json(401, { error: 'expired' })],
    ['a renewal answer that is not JSON', () => text(200, '<html>')],
    [
      'an unreachable service',
      () => {
        throw new TypeError('Failed to fetch');
      },
    ],
  ])('on %s raises the unauthorized event and the call still throws', async (_name, refreshReply) => {
    setToken('stale');
    fakeService((r) => (r.path === '/api/auth/refresh' ? refreshReply() : json(401, { error: 'Session expired' })));
    await expect(apiRequest('/api/agents')).rejects.toThrow('Session expired');
    expect(unauthorized).toBe(1);
    expect(getToken()).toBe('stale');
  });

  it('does not renew again when the repeated request is refused too', async () => {
    setToken('stale');
    const sent = fakeService((r) => (r.path === '/api/auth/refresh' ? json(200, { accessToken: 'fresh' }) : json(401, {})));
    await expect(apiRequest('/api/agents')).rejects.toThrow('401');
    expect(refreshes(sent)).toHaveLength(1);
    expect(sent).toHaveLength(3);
    expect(unauthorized).toBe(1);
  });
});

describe('apiRequest answers', () => {
  it.each([
    ['an HTML error page', text(502, '<html>Bad gateway</html>'), '502'],
    ['JSON without error', json(404, { message: 'missing' }), '404'],
    ['an empty error', json(500, { error: '' }), '500'],
    ['a non-text error', json(400, { error: { code: 7 } }), '400'],
    ['an empty body', text(503, null), '503'],
    ['the service text', json(409, { error: 'Already invited.' }), 'Already invited.'],
  ])('a failure with %s throws %j', async (_name, response, message) => {
    fakeService(() => response);
    const failure = await apiRequest('/api/org').catch((e: unknown) => e);
    expect(failure).toBeInstanceOf(Error);
    expect((failure as Error).message).toBe(message);
  });

  it.each([
    ['204 without a body', text(204, null)],
    ['200 with a text body', text(200, 'ok')],
  ])('a success with %s fails the call', async (_name, response) => {
    fakeService(() => response);
    await expect(apiRequest('/api/org/members/u1', { method: 'DELETE' })).rejects.toThrow(SyntaxError);
  });

  it('passes the network error text through', async () => {
    vi.stubGlobal('fetch', vi.fn().mockRejectedValue(new TypeError('Load failed')));
    await expect(apiRequest('/api/org')).rejects.toThrow('Load failed');
  });
});

describe('sign-in token keeping', () => {
  it('stores the token of a sign-in for the very next request', async () => {
    const sent = fakeService((r) =>
      r.path === '/api/auth/app-login' ? json(200, { accessToken: 'new', user: { id: 'u1' } }) : json(200, {}),
    );
    await expect(apiLogin('a@b.co', 'pw')).resolves.toEqual({ id: 'u1' });
    await apiRequest('/api/org');
    expect(sent[1].headers.get('authorization')).toBe('Bearer new');
  });

  it('log-out removes the token even when the service fails', async () => {
    setToken('tok');
    fakeService(() => json(500, { error: 'down' }));
    await expect(apiLogout()).resolves.toBeUndefined();
    expect(getToken()).toBeUndefined();
  });
});

describe('apiUploadFiles', () => {
  const files = [new File(['a'], 'a.pdf'), new File(['b'], 'b.txt')];

  it('sends one "files" part per file and the client, with the token but no content type of its own', async () => {
    setToken('tok');
    const sent = fakeService(() => json(200, { created: 3, files: [] }));
    await expect(apiUploadFiles(files, { id: 'c1', name: 'Northwind' })).resolves.toEqual({ created: 3, files: [] });
    const [request] = sent;
    expect(request.path).toBe('/api/connectors/upload');
    expect(request.method).toBe('POST');
    expect(request.credentials).toBe('include');
    expect(request.headers.get('authorization')).toBe('Bearer tok');
    expect(request.headers.has('content-type')).toBe(false);
    const form = request.body as FormData;
    expect(form.getAll('files').map((f) => (f as File).name)).toEqual(['a.pdf', 'b.txt']);
    expect(form.get('clientId')).toBe('c1');
    expect(form.get('clientName')).toBe('Northwind');
  });

  it('sends no client parts without a client', async () => {
    const sent = fakeService(() => json(200, { created: 0, files: [] }));
    await apiUploadFiles(files);
    expect((sent[0].body as FormData).has('clientId')).toBe(false);
    expect(sent[0].headers.has('authorization')).toBe(false);
  });

  it('reports a refused token as a failure, without renewal or event', async () => {
    setToken('stale');
    const sent = fakeService(() => json(401, { error: 'Session expired' }));
    await expect(apiUploadFiles(files)).rejects.toThrow('Session expired');
    expect(sent).toHaveLength(1);
    expect(unauthorized).toBe(0);
  });
});
