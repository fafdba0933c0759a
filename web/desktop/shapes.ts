// Geometry of the overlay's shapes, kept free of React so the numbers can be
// checked on their own. All lengths are screen points.

/** One figure for the screen overlay, as page script and the shell send it. */
export interface ShapeRecord {
  kind?: string;
  x: number;
  y: number;
  w?: number;
  h?: number;
  text?: string;
  color?: string;
}

export const DEFAULT_SHAPE_COLOR = '#c9603f';
export const DEFAULT_BOX_WIDTH = 200;
export const DEFAULT_BOX_HEIGHT = 60;

export const PILL_HEIGHT = 26;
export const PILL_RADIUS = 13;
const PILL_MIN_WIDTH = 44;
const PILL_CHAR_WIDTH = 8.2;
const PILL_PADDING = 20;

export interface CaptionPill {
  x: number;
  y: number;
  width: number;
  text: string;
  color: string;
  /** Where the centred caption text sits. */
  textX: number;
  textY: number;
}

export type LaidOutShape =
  | { kind: 'box'; x: number; y: number; w: number; h: number; fill: string; stroke: string; caption: CaptionPill | null }
  | { kind: 'dot'; cx: number; cy: number; color: string }
  | { kind: 'label'; caption: CaptionPill }
  | {
      kind: 'arrow';
      color: string;
      tail: { x: number; y: number };
      tip: { x: number; y: number };
      /** Arrowhead triangle as an SVG points list. */
      head: string;
      caption: CaptionPill | null;
    };

/** Characters, not UTF-16 units, so an emoji counts once. */
export function pillWidth(text: string): number {
  return Math.max(PILL_MIN_WIDTH, [...text].length * PILL_CHAR_WIDTH + PILL_PADDING);
}

export function captionPill(x: number, y: number, text: string, color: string): CaptionPill {
  const width = pillWidth(text);
  return { x, y, width, text, color, textX: x + width / 2, textY: y + 17 };
}

function isFiniteNumber(value: unknown): value is number {
  return typeof value === 'number' && Number.isFinite(value);
}

function textOf(value: unknown): string {
  if (typeof value === 'string') return value;
  return value == null ? '' : String(value);
}

/**
 * Lays out one shape record. Anything that is not an object with numeric x
 * and y cannot be placed, so it is left out rather than breaking the page.
 */
export function layoutShape(record: unknown): LaidOutShape | null {
  if (record === null || typeof record !== 'object') return null;
  const shape = record as Record<string, unknown>;
  const { x, y } = shape;
  if (!isFiniteNumber(x) || !isFiniteNumber(y)) return null;
  const color = typeof shape.color === 'string' && shape.color !== '' ? shape.color : DEFAULT_SHAPE_COLOR;
  const text = textOf(shape.text);

  switch (shape.kind) {
    case 'box': {
      const w = isFiniteNumber(shape.w) && shape.w !== 0 ? shape.w : DEFAULT_BOX_WIDTH;
      const h = isFiniteNumber(shape.h) && shape.h !== 0 ? shape.h : DEFAULT_BOX_HEIGHT;
      return {
        kind: 'box',
        x,
        y,
        w,
        h,
        // "18" as the alpha byte: the outline colour at about 9 % opacity.
        fill: `${color}18`,
        stroke: color,
        caption: text !== '' ? captionPill(x, y - 10, text, color) : null,
      };
    }
    case 'dot':
      return { kind: 'dot', cx: x, cy: y, color };
    case 'label':
      return { kind: 'label', caption: captionPill(x, y, text, color) };
    default:
      // Arrows always come in from the upper left, so the caption sits above
      // and left of the tail, clear of what the tip points at.
      return {
        kind: 'arrow',
        color,
        tail: { x: x - 90, y: y - 70 },
        tip: { x, y },
        head: `${x},${y} ${x - 14},${y - 5} ${x - 6},${y - 15}`,
        caption: text !== '' ? captionPill(x - 96, y - 92, text, color) : null,
      };
  }
}

/** The shapes to draw for an "annotate" payload; anything but a list draws nothing. */
export function layoutShapes(payload: unknown): LaidOutShape[] {
  if (!Array.isArray(payload)) return [];
  const laidOut: LaidOutShape[] = [];
  for (const record of payload) {
    const shape = layoutShape(record);
    if (shape !== null) laidOut.push(shape);
  }
  return laidOut;
}

/** Shown in an ordinary browser, where no shell sends shapes. */
export const FALLBACK_PREVIEW_SHAPES: ShapeRecord[] = [
  { kind: 'box', x: 120, y: 140, w: 260, h: 80, text: 'here', color: '#9ea64c' },
  { kind: 'arrow', x: 520, y: 320, text: 'click this', color: '#c9603f' },
];
