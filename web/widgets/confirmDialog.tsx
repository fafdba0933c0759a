import { useEffect, useRef, useState } from 'react';
import './confirmDialog.css';

export interface ConfirmRequest {
  title: string;
  body?: string;
  confirmLabel?: string;
  cancelLabel?: string;
  danger?: boolean;
}

interface PendingConfirm {
  id: number;
  request: ConfirmRequest;
  answer: (confirmed: boolean) => void;
}

type HostSink = (pending: PendingConfirm) => void;

// The one mounted host; null means requests go to the platform's own box.
let host: HostSink | null = null;
let nextRequestId = 0;

/** Asks a yes/no question; resolves true on confirm, false on cancel. */
export function confirmDialog(request: ConfirmRequest): Promise<boolean> {
  if (host === null) return Promise.resolve(window.confirm(request.title));
  const sink = host;
  return new Promise<boolean>((resolve) => sink({ id: nextRequestId++, request, answer: resolve }));
}

/**
 * Draws `confirmDialog` requests. Mounted once above the routes. A request
 * that arrives while one is open waits its turn rather than replacing it, so
 * no caller is left with a promise that never settles.
 */
export function ConfirmDialogHost() {
  const [queue, setQueue] = useState<PendingConfirm[]>([]);
  const queueRef = useRef(queue);
  queueRef.current = queue;

  useEffect(() => {
    const sink: HostSink = (pending) => setQueue((q) => [...q, pending]);
    host = sink;
    return () => {
      if (host === sink) host = null;
      // A host going away cancels what it still shows, so no caller waits forever.
      for (const pending of queueRef.current) pending.answer(false);
    };
  }, []);

  const current = queue[0];
  if (current === undefined) return null;

  const settle = (confirmed: boolean) => {
    current.answer(confirmed);
    setQueue((q) => (q[0] === current ? q.slice(1) : q));
  };
  return <ConfirmDialogView key={current.id} pending={current} onSettle={settle} />;
}

function ConfirmDialogView({ pending, onSettle }: { pending: PendingConfirm; onSettle: (confirmed: boolean) => void }) {
  const { request } = pending;
  const confirmRef = useRef<HTMLButtonElement>(null);
  const cancelRef = useRef<HTMLButtonElement>(null);
  const settled = useRef(false);
  const settleOnce = (confirmed: boolean) => {
    if (settled.current) return;
    settled.current = true;
    onSettle(confirmed);
  };
  const settleRef = useRef(settleOnce);
  settleRef.current = settleOnce;

  useEffect(() => {
    // Focus goes back where it was once the dialog is answered, unless the
    // caller has already moved it somewhere on purpose.
    const previous = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    // Held here: the refs are cleared before the clean-up below runs.
    const buttons = [confirmRef.current, cancelRef.current];
    confirmRef.current?.focus();
    // Capture phase on the window: Enter and Escape answer the dialog wherever
    // the focus was, and do not also reach a form or field underneath.
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Tab') {
        // Modal: Tab moves between the two buttons and never behind the backdrop.
        event.preventDefault();
        const next = document.activeElement === confirmRef.current ? cancelRef.current : confirmRef.current;
        next?.focus();
        return;
      }
      if (event.key !== 'Enter' && event.key !== 'Escape') return;
      event.preventDefault();
      event.stopPropagation();
      settleRef.current(event.key === 'Enter');
    };
    window.addEventListener('keydown', onKey, true);
    return () => {
      window.removeEventListener('keydown', onKey, true);
      const now = document.activeElement;
      const focusWasDropped = now === null || now === document.body || buttons.includes(now as HTMLButtonElement);
      if (focusWasDropped && previous && previous !== document.body && previous.isConnected) previous.focus();
    };
  }, []);

  return (
    <div className="zw-confirm-backdrop fade-in" data-testid="confirm-backdrop" onClick={() => settleOnce(false)}>
      <div
        className="zw-confirm"
        role="alertdialog"
        aria-modal="true"
        aria-labelledby="zw-confirm-title"
        aria-describedby={request.body ? 'zw-confirm-body' : undefined}
        onClick={(event) => event.stopPropagation()}
      >
        <h2 id="zw-confirm-title" className="zw-confirm__title">
          {request.title}
        </h2>
        {request.body ? (
          <p id="zw-confirm-body" className="zw-confirm__body">
            {request.body}
          </p>
        ) : null}
        <div className="zw-confirm__actions">
          <button type="button" ref={cancelRef} className="zw-confirm__cancel" onClick={() => settleOnce(false)}>
            {request.cancelLabel || 'Cancel'}
          </button>
          <button
            type="button"
            ref={confirmRef}
            className={`zw-confirm__ok${request.danger ? ' zw-confirm__ok--danger' : ''}`}
            onClick={() => settleOnce(true)}
          >
            {request.confirmLabel || 'Confirm'}
          </button>
        </div>
      </div>
    </div>
  );
}
