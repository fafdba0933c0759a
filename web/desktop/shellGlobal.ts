// The object the desktop shell injects into its own pages at document start.
// Only the shell defines it; page code reaches it through shellBridge.ts.

export interface ZarnShell {
  /** Runs a native command; rejects with the shell's error text. */
  invoke(command: string, args?: Record<string, unknown>): Promise<unknown>;
  /** Subscribes to an application-wide event; returns the unsubscribe function. */
  listen(event: string, handler: (payload: unknown) => void): () => void;
  /**
   * How the shell delivers an application-wide event to this page's listeners.
   * Only the shell calls it; page code subscribes through `listen`.
   */
  __emit?(event: string, payload: unknown): void;
}

declare global {
  interface Window {
    __ZARN_SHELL__?: ZarnShell;
  }
}

export {};
