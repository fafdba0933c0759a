import { act, render, screen } from '@testing-library/react';
import { MemoryRouter, Route, Routes, useLocation } from 'react-router-dom';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { SignInGate } from './SignInGate';

// The service stands behind fetch; each test holds the answer to GET /api/auth/me.
function holdUserCheck() {
  let answer!: (res: Response) => void;
  const fetchMock = vi.fn((url: string) => {
    if (String(url).endsWith('/api/auth/me')) return new Promise<Response>((resolve) => (answer = resolve));
    return Promise.resolve(new Response('{}', { status: 404 }));
  });
  vi.stubGlobal('fetch', fetchMock);
  const meCalls = () => fetchMock.mock.calls.filter(([u]) => String(u).endsWith('/api/auth/me')).length;
  return { answer: (res: Response) => act(async () => answer(res)), meCalls };
}

function LoginProbe() {
  const location = useLocation();
  return <p>login page, from {(location.state as { from?: string } | null)?.from ?? 'nowhere'}</p>;
}

function renderGate(path: string) {
  return render(
    <MemoryRouter initialEntries={[path]}>
      <Routes>
        <Route path="/login" element={<LoginProbe />} />
        <Route element={<SignInGate />}>
          <Route path="/companion" element={<p>companion screen</p>} />
        </Route>
      </Routes>
    </MemoryRouter>,
  );
}

afterEach(() => vi.unstubAllGlobals());

describe('SignInGate', () => {
  it('shows the pulsing heart while the stored token is checked, then the screen', async () => {
    localStorage.setItem('zarn-access-token', 'tok');
    const service = holdUserCheck();
    renderGate('/companion');
    const checking = screen.getByRole('status', { name: 'Checking sign-in' });
    const heart = checking.querySelector('img')!;
    expect(heart).toHaveAttribute('src', '/zarn-heart-logo.png');
    expect(heart).toHaveClass('zarn-pulse');
    // Whatever the body, a successful answer lets the person in.
    await service.answer(new Response('{}', { status: 200 }));
    expect(await screen.findByText('companion screen')).toBeInTheDocument();
    expect(service.meCalls()).toBe(1);
  });

  it('a failed check removes the token and redirects with from', async () => {
    localStorage.setItem('zarn-access-token', 'tok');
    const service = holdUserCheck();
    renderGate('/companion');
    await service.answer(new Response('not json', { status: 500 }));
    expect(await screen.findByText('login page, from /companion')).toBeInTheDocument();
    expect(localStorage.getItem('zarn-access-token')).toBeNull();
  });

  it('ignores an answer that arrives after it was unmounted', async () => {
    localStorage.setItem('zarn-access-token', 'tok');
    const service = holdUserCheck();
    const { unmount } = renderGate('/companion');
    unmount();
    await service.answer(new Response('{"error":"nope"}', { status: 401 }));
    expect(localStorage.getItem('zarn-access-token')).toBe('tok');
  });

  it('leaves for /login when the service client reports a lost sign-in', async () => {
    localStorage.setItem('zarn-access-token', 'tok');
    const service = holdUserCheck();
    renderGate('/companion');
    await service.answer(new Response('{"user":{}}', { status: 200 }));
    await screen.findByText('companion screen');
    act(() => {
      window.dispatchEvent(new Event('zarn:unauthorized'));
    });
    expect(await screen.findByText('login page, from /companion')).toBeInTheDocument();
    expect(localStorage.getItem('zarn-access-token')).toBeNull();
  });

  it('without a token it asks nothing and redirects at once', () => {
    const service = holdUserCheck();
    renderGate('/companion');
    expect(screen.getByText('login page, from /companion')).toBeInTheDocument();
    expect(service.meCalls()).toBe(0);
  });
});
