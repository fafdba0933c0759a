// Flat 128 × 128 feature icons: a brand-coloured rounded tile with a white
// glyph. Each glyph is drawn on a 128-unit grid, centred on (64, 64).
import { BLUE, CORAL, OCHRE, OLIVE, OLIVE_INK } from './palette.mjs';

const SLATE = '#3d4756';

const line = (d, width = 7) =>
  `<path d="${d}" fill="none" stroke="#fff" stroke-width="${width}" stroke-linecap="round" stroke-linejoin="round"/>`;
const solid = (d, opacity = 1) => `<path d="${d}" fill="#fff" fill-opacity="${opacity}"/>`;
const circle = (cx, cy, r, { fill = false, width = 7, opacity = 1 } = {}) =>
  fill
    ? `<circle cx="${cx}" cy="${cy}" r="${r}" fill="#fff" fill-opacity="${opacity}"/>`
    : `<circle cx="${cx}" cy="${cy}" r="${r}" fill="none" stroke="#fff" stroke-width="${width}"/>`;

/** A person: head and shoulders, centred on x, with the head at y. */
function person(x, y, scale = 1, opacity = 1) {
  const r = 11 * scale;
  const shoulders = `M ${x - 21 * scale} ${y + 40 * scale} C ${x - 21 * scale} ${y + 22 * scale}, ${x - 11 * scale} ${y + 16 * scale}, ${x} ${y + 16 * scale} C ${x + 11 * scale} ${y + 16 * scale}, ${x + 21 * scale} ${y + 22 * scale}, ${x + 21 * scale} ${y + 40 * scale} Z`;
  return `${circle(x, y, r, { fill: true, opacity })}${solid(shoulders, opacity)}`;
}

function gearPath(cx, cy, outer, inner, teeth) {
  const points = [];
  for (let i = 0; i < teeth * 2; i += 1) {
    const r = i % 2 === 0 ? outer : inner;
    const spread = Math.PI / teeth;
    for (const t of [-0.32, 0.32]) {
      const a = i * spread + t * spread;
      points.push(`${(cx + r * Math.cos(a)).toFixed(2)} ${(cy + r * Math.sin(a)).toFixed(2)}`);
    }
  }
  return `M ${points.join(' L ')} Z`;
}

const GLYPHS = {
  ask: {
    color: BLUE,
    draw: () =>
      line('M 34 40 Q 34 32 42 32 L 86 32 Q 94 32 94 40 L 94 72 Q 94 80 86 80 L 58 80 L 44 93 L 44 80 L 42 80 Q 34 80 34 72 Z') +
      line('M 56 48 Q 56 40 64 40 Q 72 40 72 47 Q 72 53 64 56 L 64 61', 6) +
      circle(64, 70, 3.5, { fill: true }),
  },
  audit: {
    color: SLATE,
    draw: () =>
      line('M 46 34 L 40 34 Q 34 34 34 40 L 34 92 Q 34 98 40 98 L 88 98 Q 94 98 94 92 L 94 40 Q 94 34 88 34 L 82 34') +
      solid('M 50 28 L 78 28 Q 82 28 82 32 L 82 40 Q 82 44 78 44 L 50 44 Q 46 44 46 40 L 46 32 Q 46 28 50 28 Z') +
      line('M 48 70 L 59 81 L 80 58'),
  },
  buddy: {
    color: OLIVE,
    draw: () =>
      line('M 40 48 Q 40 40 48 40 L 80 40 Q 88 40 88 48 L 88 80 Q 88 88 80 88 L 48 88 Q 40 88 40 80 Z') +
      line('M 64 40 L 64 28') +
      circle(64, 26, 5, { fill: true }) +
      circle(54, 60, 5, { fill: true }) +
      circle(74, 60, 5, { fill: true }) +
      line('M 55 74 Q 64 80 73 74', 5) +
      line('M 40 62 L 32 62 M 88 62 L 96 62', 6),
  },
  clock: {
    color: OCHRE,
    draw: () => circle(64, 64, 31) + line('M 64 46 L 64 64 L 77 72'),
  },
  connectors: {
    color: BLUE,
    draw: () =>
      line('M 54 28 L 54 42 M 74 28 L 74 42') +
      solid('M 42 42 L 86 42 L 86 58 Q 86 76 68 76 L 60 76 Q 42 76 42 58 Z') +
      line('M 64 76 L 64 86 Q 64 98 76 98 L 96 98'),
  },
  coworker: {
    color: OLIVE_INK,
    draw: () => person(78, 42, 0.9, 0.6) + person(54, 48),
  },
  doc: {
    color: BLUE,
    draw: () =>
      line('M 40 30 L 72 30 L 90 48 L 90 98 L 40 98 Z') +
      line('M 72 30 L 72 48 L 90 48', 6) +
      line('M 52 64 L 78 64 M 52 78 L 72 78', 6),
  },
  eye: {
    color: SLATE,
    draw: () => line('M 26 64 Q 64 26 102 64 Q 64 102 26 64 Z') + circle(64, 64, 11, { fill: true }),
  },
  feed: {
    color: CORAL,
    draw: () =>
      circle(42, 86, 7, { fill: true }) +
      line('M 36 60 Q 68 60 68 92', 8) +
      line('M 36 36 Q 92 36 92 92', 8),
  },
  key: {
    color: OCHRE,
    draw: () => circle(46, 64, 15) + line('M 61 64 L 98 64 M 86 64 L 86 78 M 96 64 L 96 74'),
  },
  lock: {
    color: SLATE,
    draw: () =>
      line('M 48 58 L 48 46 Q 48 30 64 30 Q 80 30 80 46 L 80 58') +
      solid('M 42 56 L 86 56 Q 92 56 92 62 L 92 92 Q 92 98 86 98 L 42 98 Q 36 98 36 92 L 36 62 Q 36 56 42 56 Z') +
      `<circle cx="64" cy="74" r="6" fill="${SLATE}"/><path d="M 61 76 L 67 76 L 66 87 L 62 87 Z" fill="${SLATE}"/>`,
  },
  mail: {
    color: CORAL,
    draw: () =>
      line('M 32 42 Q 32 38 36 38 L 92 38 Q 96 38 96 42 L 96 86 Q 96 90 92 90 L 36 90 Q 32 90 32 86 Z') +
      line('M 34 42 L 64 66 L 94 42'),
  },
  // A stack of memory cards: two outlined cards behind a solid front card
  // whose lines are cut out in the tile colour.
  memories: {
    color: OLIVE,
    draw: () =>
      line('M 52 30 L 90 30 Q 98 30 98 38 L 98 72', 6) +
      line('M 44 40 L 80 40 Q 88 40 88 48 L 88 82', 6) +
      solid('M 38 50 L 72 50 Q 78 50 78 56 L 78 92 Q 78 98 72 98 L 38 98 Q 32 98 32 92 L 32 56 Q 32 50 38 50 Z') +
      `<path d="M 42 64 L 68 64 M 42 75 L 68 75 M 42 86 L 58 86" fill="none" stroke="${OLIVE}" stroke-width="5" stroke-linecap="round"/>`,
  },
  owner: {
    color: OLIVE_INK,
    draw: () => person(64, 60) + solid('M 48 44 L 51 30 L 58 37 L 64 26 L 70 37 L 77 30 L 80 44 Z'),
  },
  recorder: {
    color: CORAL,
    draw: () => circle(64, 64, 30) + circle(64, 64, 16, { fill: true }),
  },
  settings: {
    color: SLATE,
    draw: () =>
      `<path d="${gearPath(64, 64, 36, 27, 8)}" fill="#fff"/>` + `<circle cx="64" cy="64" r="11" fill="${SLATE}"/>`,
  },
  shield: {
    color: OLIVE,
    draw: () =>
      line('M 64 28 L 94 38 L 94 62 Q 94 88 64 100 Q 34 88 34 62 L 34 38 Z') + line('M 50 64 L 60 74 L 79 54'),
  },
  team: {
    color: BLUE,
    draw: () => person(40, 50, 0.75, 0.6) + person(88, 50, 0.75, 0.6) + person(64, 44),
  },
};

export const FEATURE_ICON_NAMES = Object.keys(GLYPHS);

export function featureIcon(name) {
  const glyph = GLYPHS[name];
  if (glyph === undefined) throw new Error(`no icon named ${name}`);
  return `<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
    <defs>
      <linearGradient id="sheen" x1="0" y1="0" x2="0" y2="1">
        <stop offset="0" stop-color="#fff" stop-opacity="0.14"/>
        <stop offset="1" stop-color="#fff" stop-opacity="0"/>
      </linearGradient>
    </defs>
    <rect x="4" y="4" width="120" height="120" rx="30" fill="${glyph.color}"/>
    <rect x="4" y="4" width="120" height="120" rx="30" fill="url(#sheen)"/>
    ${glyph.draw()}
  </svg>`;
}
