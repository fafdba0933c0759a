import { act, render, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import DrawPage from './DrawPage';

// A stand-in for the object the desktop shell injects, with a way to emit.
function installFakeShell() {
  const handlers = new Map<string, (payload: unknown) => void>();
  const unlisten = vi.fn();
  window.__ZARN_SHELL__ = {
    invoke: async () => null,
    listen: (event, handler) => {
      handlers.set(event, handler);
      return unlisten;
    },
  };
  return {
    unlisten,
    listening: () => handlers.has('annotate'),
    emit: (payload: unknown) => act(() => handlers.get('annotate')?.(payload)),
  };
}

afterEach(() => {
  delete window.__ZARN_SHELL__;
});

const figures = (container: HTMLElement) => [...container.querySelectorAll('[data-kind]')].map((g) => g.getAttribute('data-kind'));

describe('DrawPage', () => {
  it('shows the fallback preview where no shell can be heard', async () => {
    const { container, getByText } = render(<DrawPage />);
    await waitFor(() => expect(figures(container)).toEqual(['box', 'arrow']));
    expect(getByText('here')).toBeInTheDocument();
    expect(getByText('click this')).toBeInTheDocument();
  });

  it('draws each list it hears, nothing for a payload that is not a list, and stops listening on unmount', async () => {
    const shell = installFakeShell();
    const { container, unmount } = render(<DrawPage />);
    await waitFor(() => expect(shell.listening()).toBe(true));

    shell.emit([{ kind: 'dot', x: 10, y: 10 }, { kind: 'label', x: 1, y: 2, text: 'hey' }]);
    expect(figures(container)).toEqual(['dot', 'label']);

    for (const payload of [{ kind: 'box', x: 1, y: 1 }, 'oops', null, [null, 3, { x: 'a' }]]) {
      shell.emit(payload);
      expect(figures(container)).toEqual([]);
    }

    shell.emit([{ kind: 'box', x: 1, y: 1 }]);
    expect(figures(container)).toEqual(['box']);

    unmount();
    expect(shell.unlisten).toHaveBeenCalledTimes(1);
  });

  it('leaves the document unpainted only while it is shown', () => {
    const { unmount } = render(<DrawPage />);
    expect(document.documentElement).toHaveClass('zarn-unpainted');
    unmount();
    expect(document.documentElement).not.toHaveClass('zarn-unpainted');
  });
});
