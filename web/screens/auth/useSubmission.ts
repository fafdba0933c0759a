import { useRef, useState } from 'react';
import { errorText } from './authRules';

// The one submit procedure of the sign-in forms: one request at a time, the busy
// state while it runs, and the service's error text (or the form's own fallback)
// when it fails.
export function useSubmission(fallback: string) {
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  // A ref as well as state: two quick Enters land before React re-renders.
  const inFlight = useRef(false);

  async function submit(action: () => Promise<void>) {
    if (inFlight.current) return;
    inFlight.current = true;
    setBusy(true);
    setError(null);
    try {
      await action();
    } catch (failure) {
      setError(errorText(failure, fallback));
    } finally {
      inFlight.current = false;
      setBusy(false);
    }
  }

  return { busy, error, setError, submit };
}
