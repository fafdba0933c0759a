import './widgets.css';

export interface AvatarPerson {
  name: string;
  initials: string;
  role: string;
  color: string;
}

/** A filled circle with the person's initials; the tooltip names them and their role. */
export function PersonAvatar({ person, size = 28 }: { person: AvatarPerson; size?: number }) {
  return (
    <span
      className="zw-avatar"
      title={`${person.name} · ${person.role}`}
      style={{
        width: size,
        height: size,
        background: person.color,
        fontSize: Math.round(size * 0.36 * 10) / 10,
      }}
    >
      {person.initials}
    </span>
  );
}
