import { useCallback, useState } from 'react';
import { errorText } from './messages';

/**
 * The one road every team-tab change takes: mark its control busy (and only
 * that one), clear the last error, send, reload the organisation on success,
 * show the service's words (or "Action failed") on failure.
 */
export function useTeamAction(reload: () => unknown) {
  // A set rather than one key: two changes may overlap, and the first to
  // finish must not re-enable the other's control.
  const [busyKeys, setBusyKeys] = useState<ReadonlySet<string>>(new Set());
  const [error, setError] = useState<string | null>(null);

  const run = useCallback(
    async (key: string, request: () => Promise<unknown>) => {
      setBusyKeys((keys) => new Set(keys).add(key));
      setError(null);
      try {
        await request();
        await reload();
      } catch (failure) {
        setError(errorText(failure, 'Action failed'));
      } finally {
        setBusyKeys((keys) => {
          const rest = new Set(keys);
          rest.delete(key);
          return rest;
        });
      }
    },
    [reload],
  );

  const isBusy = useCallback((key: string) => busyKeys.has(key), [busyKeys]);
  return { run, isBusy, error };
}
