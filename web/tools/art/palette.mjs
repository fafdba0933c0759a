// Brand colours shared by every drawing.
export const OLIVE = '#9ea64c';
export const OLIVE_INK = '#6f7826';
export const CORAL = '#d76b6b';
export const BLUE = '#5b7aa5';
export const OCHRE = '#b08e3f';
export const INK = '#0d0d0d';
export const CREAM = '#f3f1ea';
