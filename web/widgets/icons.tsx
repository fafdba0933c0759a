import type { ReactNode, SVGProps } from 'react';

// Line icons: strokes on a 20×20 grid in the current text colour, so an icon
// always matches the button or label it sits in.
export interface LineIconProps extends Omit<SVGProps<SVGSVGElement>, 'children'> {
  /** Edge length in pixels; 16 unless the screen asks for another size. */
  size?: number;
}

function LineIcon({ size = 16, children, ...rest }: LineIconProps & { children: ReactNode }) {
  return (
    <svg
      width={size}
      height={size}
      viewBox="0 0 20 20"
      fill="none"
      stroke="currentColor"
      strokeWidth={1.6}
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden="true"
      focusable="false"
      {...rest}
    >
      {children}
    </svg>
  );
}

export function PlusIcon(props: LineIconProps) {
  return (
    <LineIcon {...props}>
      <path d="M10 4.5v11M4.5 10h11" />
    </LineIcon>
  );
}

export function CheckIcon(props: LineIconProps) {
  return (
    <LineIcon {...props}>
      <path d="m4.5 10.5 3.5 3.5 7.5-8" />
    </LineIcon>
  );
}

export function CrossIcon(props: LineIconProps) {
  return (
    <LineIcon {...props}>
      <path d="m5.5 5.5 9 9m0-9-9 9" />
    </LineIcon>
  );
}

export function UndoIcon(props: LineIconProps) {
  return (
    <LineIcon {...props}>
      <path d="M4.5 8.5a6 6 0 1 1-.9 4" />
      <path d="M4.5 4.5v4h4" />
    </LineIcon>
  );
}

export function TrashIcon(props: LineIconProps) {
  return (
    <LineIcon {...props}>
      <path d="M4.5 6h11M8 6V4.5h4V6m-6.5 0 .6 9.5h7.8L14.5 6M8.4 8.5v4.5m3.2-4.5v4.5" />
    </LineIcon>
  );
}

export function PencilIcon(props: LineIconProps) {
  return (
    <LineIcon {...props}>
      <path d="M4 16h3.2L16 7.2a1.5 1.5 0 0 0 0-2.1l-1.1-1.1a1.5 1.5 0 0 0-2.1 0L4 12.8V16ZM11.5 5.5l3 3" />
    </LineIcon>
  );
}

export function SearchIcon(props: LineIconProps) {
  return (
    <LineIcon {...props}>
      <circle cx="9" cy="9" r="5" />
      <path d="m13 13 3.5 3.5" />
    </LineIcon>
  );
}

export function BellIcon(props: LineIconProps) {
  return (
    <LineIcon {...props}>
      <path d="M10 3.5a4.5 4.5 0 0 1 4.5 4.5c0 3.2 1 4.3 1.5 4.8H4c.5-.5 1.5-1.6 1.5-4.8A4.5 4.5 0 0 1 10 3.5Z" />
      <path d="M8.5 15.5a1.5 1.5 0 0 0 3 0" />
    </LineIcon>
  );
}
