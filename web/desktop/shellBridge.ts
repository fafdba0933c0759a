// Page-side half of the native bridge. Kept in its own module and only ever
// loaded with a dynamic import, so pages in an ordinary browser never fetch it.
import type { ZarnShell } from './shellGlobal';

function shell(): ZarnShell {
  const injected = typeof window === 'undefined' ? undefined : window.__ZARN_SHELL__;
  if (!injected) throw new Error('Not running inside the Zarn desktop shell.');
  return injected;
}

export function invoke<T = unknown>(command: string, args: Record<string, unknown> = {}): Promise<T> {
  return shell().invoke(command, args) as Promise<T>;
}

export function listen(event: string, handler: (payload: unknown) => void): () => void {
  return shell().listen(event, handler);
}
