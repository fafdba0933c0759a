// The e-mail field of the log-in and forgot-password forms. A text field with the
// e-mail keyboard rather than type="email": the browser would strip spaces itself,
// and trimming is the form's own rule.
export function WorkEmailField({ value, onChange }: { value: string; onChange: (value: string) => void }) {
  return (
    <input
      className="auth-field"
      type="text"
      inputMode="email"
      autoComplete="email"
      autoCapitalize="none"
      spellCheck={false}
      placeholder="Work email"
      aria-label="Work email"
      autoFocus
      value={value}
      onChange={(e) => onChange(e.target.value)}
    />
  );
}
