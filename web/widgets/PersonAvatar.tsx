import './widgets.css';

export interface AvatarPerson {
  name: string;
  initials: string;
  role: string;
  color: string;
}

const GREY = '#8f8f8f';

function text(value: unknown): string {
  return typeof value === 'string' ? value.trim() : '';
}

/** First letters of the first two words of a name, for a record without initials. */
function initialsOf(name: string): string {
  return name
    .split(/\s+/)
    .filter(Boolean)
    .slice(0, 2)
    .map((word) => Array.from(word)[0].toUpperCase())
    .join('');
}

/** A filled circle with the person's initials; the tooltip names them and their role. */
export function PersonAvatar({ person, size = 28 }: { person: AvatarPerson | null | undefined; size?: number }) {
  // People reach here from stored and served records; a missing field still
  // draws a circle rather than an empty or broken one.
  const name = text(person?.name);
  const role = text(person?.role);
  const initials = text(person?.initials) || initialsOf(name) || '?';
  const color = text(person?.color) || GREY;
  const title = [name, role].filter(Boolean).join(' · ');
  return (
    <span
      className="zw-avatar"
      title={title || undefined}
      style={{
        width: size,
        height: size,
        background: color,
        fontSize: Math.round(size * 0.36 * 10) / 10,
      }}
    >
      {initials}
    </span>
  );
}
