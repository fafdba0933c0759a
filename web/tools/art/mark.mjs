// The product mark: a heart in the brand gradient with a heartbeat line
// through it ("the company brain" kept alive), and the app icon around it.
import { BLUE, CORAL, CREAM, OCHRE, OLIVE } from './palette.mjs';

/** Heart outline filling the box (x, y, w, h), tip at the bottom centre. */
export function heartPath(x, y, w, h) {
  const p = (u, v) => `${(x + u * w).toFixed(2)} ${(y + v * h).toFixed(2)}`;
  return [
    `M ${p(0.5, 1)}`,
    `C ${p(0.39, 0.91)}, ${p(0, 0.66)}, ${p(0, 0.32)}`,
    `C ${p(0, 0.13)}, ${p(0.13, 0)}, ${p(0.28, 0)}`,
    `C ${p(0.38, 0)}, ${p(0.46, 0.05)}, ${p(0.5, 0.15)}`,
    `C ${p(0.54, 0.05)}, ${p(0.62, 0)}, ${p(0.72, 0)}`,
    `C ${p(0.87, 0)}, ${p(1, 0.13)}, ${p(1, 0.32)}`,
    `C ${p(1, 0.66)}, ${p(0.61, 0.91)}, ${p(0.5, 1)}`,
    'Z',
  ].join(' ');
}

/** Heartbeat line across the heart's middle, in the same box. */
function pulsePath(x, y, w, h) {
  const p = (u, v) => `${(x + u * w).toFixed(2)} ${(y + v * h).toFixed(2)}`;
  return `M ${p(0.12, 0.47)} L ${p(0.35, 0.47)} L ${p(0.43, 0.3)} L ${p(0.54, 0.66)} L ${p(0.62, 0.47)} L ${p(0.88, 0.47)}`;
}

let gradientCounter = 0;

/** The heart drawn into the box; `detail` false drops the line for tiny sizes. */
export function heartGroup(x, y, w, h, { detail = true } = {}) {
  const id = `zarn-heart-${(gradientCounter += 1)}`;
  const stroke = Math.max(1.5, w * 0.065);
  return `
    <defs>
      <linearGradient id="${id}" x1="0.05" y1="0.1" x2="0.95" y2="0.75">
        <stop offset="0.08" stop-color="${BLUE}"/>
        <stop offset="0.42" stop-color="${OLIVE}"/>
        <stop offset="0.66" stop-color="${OCHRE}"/>
        <stop offset="0.9" stop-color="${CORAL}"/>
      </linearGradient>
      <radialGradient id="${id}-shine" cx="0.28" cy="0.18" r="0.5">
        <stop offset="0" stop-color="#fff" stop-opacity="0.18"/>
        <stop offset="1" stop-color="#fff" stop-opacity="0"/>
      </radialGradient>
    </defs>
    <path d="${heartPath(x, y, w, h)}" fill="url(#${id})"/>
    <path d="${heartPath(x, y, w, h)}" fill="url(#${id}-shine)"/>
    ${
      detail
        ? `<path d="${pulsePath(x, y, w, h)}" fill="none" stroke="#fff" stroke-width="${stroke.toFixed(2)}" stroke-linecap="round" stroke-linejoin="round"/>`
        : ''
    }`;
}

/** The transparent product mark at its own size. */
export function heartMark(width, height) {
  const pad = width * 0.015;
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">
    ${heartGroup(pad, pad, width - 2 * pad, height - 2 * pad)}
  </svg>`;
}

/**
 * Application icon: the heart on a warm rounded tile. `square` fills the
 * whole canvas (touch icons are masked by the system).
 */
export function appIcon(size, { square = false } = {}) {
  // Below 64 px (favicon, small bundle icon) a margin and a modest heart
  // would leave a blob of a few pixels: the tile fills the canvas and the
  // heart most of the tile, so the mark still reads in a browser tab.
  const small = size < 64;
  const inset = square || small ? 0 : size * 0.06;
  const tile = size - 2 * inset;
  const radius = square ? 0 : tile * 0.225;
  const heartW = tile * (small ? 0.8 : 0.62);
  const heartH = heartW * (784 / 908);
  const hx = (size - heartW) / 2;
  const hy = (size - heartH) / 2 + tile * 0.02;
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${size}" height="${size}" viewBox="0 0 ${size} ${size}">
    <defs>
      <radialGradient id="tile" cx="0.5" cy="0" r="1.2">
        <stop offset="0" stop-color="${CREAM}"/>
        <stop offset="0.45" stop-color="#eef0e8"/>
        <stop offset="1" stop-color="#efe6e2"/>
      </radialGradient>
    </defs>
    <rect x="${inset}" y="${inset}" width="${tile}" height="${tile}" rx="${radius}" fill="url(#tile)"/>
    ${square ? '' : `<rect x="${inset + 0.5}" y="${inset + 0.5}" width="${tile - 1}" height="${tile - 1}" rx="${radius}" fill="none" stroke="#000" stroke-opacity="0.06"/>`}
    ${heartGroup(hx, hy, heartW, heartH, { detail: size >= 64 })}
  </svg>`;
}
