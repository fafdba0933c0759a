// Empty-list illustration: an emptied tray, the last cards neatly stacked
// beside it and a check mark: nothing left to do.
import { BLUE, CORAL, OCHRE, OLIVE, OLIVE_INK } from './palette.mjs';

export function emptyTidy(width, height) {
  const cx = width / 2;
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">
    <defs>
      <radialGradient id="bg" cx="0.5" cy="0.1" r="1">
        <stop offset="0" stop-color="#faf9f4"/>
        <stop offset="1" stop-color="#f1eee6"/>
      </radialGradient>
      <filter id="soft" x="-20%" y="-20%" width="140%" height="160%">
        <feDropShadow dx="0" dy="10" stdDeviation="14" flood-color="#3d3a2a" flood-opacity="0.12"/>
      </filter>
    </defs>
    <rect width="${width}" height="${height}" fill="url(#bg)"/>
    <ellipse cx="${cx}" cy="500" rx="330" ry="34" fill="#0d0d0d" fill-opacity="0.05"/>

    <!-- tray -->
    <g filter="url(#soft)">
      <path d="M ${cx - 190} 340 L ${cx + 190} 340 L ${cx + 160} 480 Q ${cx + 156} 496 ${cx + 140} 496 L ${cx - 140} 496 Q ${cx - 156} 496 ${cx - 160} 480 Z" fill="#fff"/>
    </g>
    <path d="M ${cx - 190} 340 L ${cx - 70} 340 Q ${cx - 60} 390 ${cx} 390 Q ${cx + 60} 390 ${cx + 70} 340 L ${cx + 190} 340" fill="none" stroke="${OLIVE}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>

    <!-- stacked cards -->
    <g filter="url(#soft)">
      <rect x="${cx + 190}" y="410" width="170" height="30" rx="10" fill="${BLUE}" fill-opacity="0.85"/>
      <rect x="${cx + 200}" y="378" width="150" height="30" rx="10" fill="${OCHRE}" fill-opacity="0.85"/>
      <rect x="${cx + 210}" y="346" width="130" height="30" rx="10" fill="${CORAL}" fill-opacity="0.85"/>
      <rect x="${cx + 220}" y="440" width="150" height="30" rx="10" fill="${OLIVE}" fill-opacity="0.9"/>
    </g>

    <!-- check badge -->
    <g filter="url(#soft)">
      <circle cx="${cx}" cy="220" r="78" fill="${OLIVE}"/>
    </g>
    <path d="M ${cx - 34} 222 L ${cx - 8} 248 L ${cx + 38} 196" fill="none" stroke="#fff" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"/>

    <!-- sparkles -->
    <g fill="${OLIVE_INK}" fill-opacity="0.55">
      <path d="M ${cx - 150} 150 l 6 16 l 16 6 l -16 6 l -6 16 l -6 -16 l -16 -6 l 16 -6 Z"/>
      <path d="M ${cx + 140} 120 l 4 11 l 11 4 l -11 4 l -4 11 l -4 -11 l -11 -4 l 11 -4 Z"/>
      <circle cx="${cx + 120}" cy="250" r="6"/>
      <circle cx="${cx - 120}" cy="270" r="4"/>
    </g>

    <!-- a small plant keeps the desk company -->
    <g>
      <path d="M ${cx - 290} 420 Q ${cx - 330} 360 ${cx - 300} 330 Q ${cx - 280} 380 ${cx - 290} 420 Z" fill="${OLIVE}"/>
      <path d="M ${cx - 285} 420 Q ${cx - 250} 350 ${cx - 220} 345 Q ${cx - 235} 395 ${cx - 285} 420 Z" fill="${OLIVE_INK}"/>
      <path d="M ${cx - 325} 420 L ${cx - 245} 420 L ${cx - 255} 490 Q ${cx - 257} 498 ${cx - 265} 498 L ${cx - 305} 498 Q ${cx - 313} 498 ${cx - 315} 490 Z" fill="${CORAL}" fill-opacity="0.85"/>
    </g>
  </svg>`;
}
