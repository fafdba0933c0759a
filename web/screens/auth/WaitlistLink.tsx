import { EARLY_ACCESS_URL } from '../../api/config';

/**
 * The product site's early-access section. It opens outside the app (the desktop
 * shell hands new windows to the system browser), so the sign-in page stays put.
 */
export function WaitlistLink({ className = 'auth-link' }: { className?: string }) {
  return (
    <a className={className} href={EARLY_ACCESS_URL} target="_blank" rel="noopener noreferrer">
      Join the waitlist
    </a>
  );
}
