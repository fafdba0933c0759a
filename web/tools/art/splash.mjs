// Welcome and splash artwork: the heart at the centre of a small constellation
// of memory cards, each tied to it by a thread, on the splash's warm gradient.
import { heartGroup } from './mark.mjs';
import { BLUE, CORAL, OCHRE, OLIVE } from './palette.mjs';

function memoryCard(x, y, w, accent, { lines = 3, rotate = 0, avatar = true } = {}) {
  const h = 28 + lines * 18;
  const rows = Array.from({ length: lines }, (_, i) => {
    const width = i === lines - 1 ? w * 0.45 : w * (0.78 - i * 0.08);
    return `<rect x="${x + 20}" y="${y + 26 + i * 18}" width="${width - 20}" height="8" rx="4" fill="#0d0d0d" fill-opacity="${i === 0 ? 0.22 : 0.1}"/>`;
  }).join('');
  return `<g transform="rotate(${rotate} ${x + w / 2} ${y + h / 2})" filter="url(#card-shadow)">
    <rect x="${x}" y="${y}" width="${w}" height="${h}" rx="16" fill="#fff"/>
    <rect x="${x}" y="${y}" width="6" height="${h}" rx="3" fill="${accent}"/>
    <rect x="${x + 20}" y="${y + 12}" width="44" height="8" rx="4" fill="${accent}" fill-opacity="0.55"/>
    ${avatar ? `<circle cx="${x + w - 22}" cy="${y + 18}" r="9" fill="${accent}" fill-opacity="0.3"/>` : ''}
    ${rows}
  </g>`;
}

export function welcomeSplash(width, height) {
  const cx = width / 2;
  const cy = height / 2 + 6;
  const heartW = 250;
  const heartH = heartW * (784 / 908);
  const cards = [
    { x: 150, y: 120, w: 260, accent: OLIVE, rotate: -4, anchor: [410, 180] },
    { x: 120, y: 470, w: 240, accent: BLUE, rotate: 3, lines: 2, anchor: [360, 510] },
    { x: 970, y: 100, w: 250, accent: CORAL, rotate: 4, anchor: [970, 170] },
    { x: 1010, y: 450, w: 250, accent: OCHRE, rotate: -3, lines: 2, anchor: [1010, 500] },
    { x: 560, y: 600, w: 250, accent: OLIVE, rotate: 0, lines: 1, avatar: false, anchor: [685, 600] },
  ];
  const threads = cards
    .map(({ anchor: [ax, ay], accent }) => {
      const mx = (ax + cx) / 2;
      return `<path d="M ${ax} ${ay} C ${mx} ${ay}, ${mx} ${cy}, ${cx} ${cy}" fill="none" stroke="${accent}" stroke-opacity="0.55" stroke-width="3" stroke-dasharray="2 9" stroke-linecap="round"/>
        <circle cx="${ax}" cy="${ay}" r="6" fill="${accent}"/>`;
    })
    .join('');
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">
    <defs>
      <radialGradient id="bg" cx="0.5" cy="0" r="1.2">
        <stop offset="0" stop-color="#f3f1ea"/>
        <stop offset="0.45" stop-color="#eef0e8"/>
        <stop offset="1" stop-color="#efe6e2"/>
      </radialGradient>
      <filter id="blur" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="60"/></filter>
      <filter id="card-shadow" x="-25%" y="-60%" width="150%" height="260%">
        <feDropShadow dx="0" dy="8" stdDeviation="12" flood-color="#3d3a2a" flood-opacity="0.12"/>
      </filter>
    </defs>
    <rect width="${width}" height="${height}" fill="url(#bg)"/>
    <circle cx="260" cy="160" r="200" fill="${OLIVE}" fill-opacity="0.22" filter="url(#blur)"/>
    <circle cx="1150" cy="620" r="220" fill="${CORAL}" fill-opacity="0.2" filter="url(#blur)"/>
    <circle cx="1120" cy="120" r="170" fill="${BLUE}" fill-opacity="0.16" filter="url(#blur)"/>
    ${threads}
    ${cards.map((card) => memoryCard(card.x, card.y, card.w, card.accent, card)).join('')}
    <circle cx="${cx}" cy="${cy}" r="190" fill="${OLIVE}" fill-opacity="0.08"/>
    <circle cx="${cx}" cy="${cy}" r="150" fill="#fff" fill-opacity="0.75"/>
    ${heartGroup(cx - heartW / 2, cy - heartH / 2 + 8, heartW, heartH)}
  </svg>`;
}
