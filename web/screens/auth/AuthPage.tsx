import type { ReactNode } from 'react';
import './auth.css';

interface AuthPageProps {
  heading: string;
  line: ReactNode;
  children?: ReactNode;
}

/** The frame every sign-in screen shares: logo, heading, one line, then the screen's own body. */
export function AuthPage({ heading, line, children }: AuthPageProps) {
  return (
    <main className="auth-page">
      <div className="auth-column fade-in">
        <img className="auth-logo" src="/zarn-heart-logo.png" alt="" width={48} height={48} />
        <h1 className="auth-heading">{heading}</h1>
        <p className="auth-line">{line}</p>
        {children}
      </div>
    </main>
  );
}

/** The error text above a submit button; announced so screen readers hear it at once. */
export function AuthError({ text }: { text: string | null }) {
  if (!text) return null;
  return (
    <p className="auth-error" role="alert">
      {text}
    </p>
  );
}
