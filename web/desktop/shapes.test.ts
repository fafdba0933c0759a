import { describe, expect, it } from 'vitest';
import { layoutShape, layoutShapes, pillWidth } from './shapes';

describe('pillWidth', () => {
  it.each([
    ['', 44],
    ['ok', 44],
    ['here', 52.8],
    ['x'.repeat(30), 266],
    ['🙂🙂🙂🙂', 52.8],
  ])('%j is %d points wide', (text, width) => {
    expect(pillWidth(text)).toBeCloseTo(width, 6);
  });
});

describe('layoutShape', () => {
  it('gives a box its default size, tinted fill and caption above it', () => {
    expect(layoutShape({ kind: 'box', x: 100, y: 50, w: 0, text: 'hi', color: '#9ea64c' })).toMatchObject({
      kind: 'box',
      w: 200,
      h: 60,
      fill: '#9ea64c18',
      stroke: '#9ea64c',
      caption: { x: 100, y: 40, width: 44, textX: 122, textY: 57 },
    });
  });

  it('draws an unknown kind as an arrow from the upper left, caption above the tail', () => {
    expect(layoutShape({ kind: 'spiral', x: 500, y: 300, text: 'go' })).toEqual({
      kind: 'arrow',
      color: '#c9603f',
      tail: { x: 410, y: 230 },
      tip: { x: 500, y: 300 },
      head: '500,300 486,295 494,285',
      caption: { x: 404, y: 208, width: 44, text: 'go', color: '#c9603f', textX: 426, textY: 225 },
    });
  });

  it.each([
    ['a box without text', { kind: 'box', x: 0, y: 0 }, { caption: null }],
    ['an arrow with empty text and colour', { x: 0, y: 0, text: '', color: '' }, { caption: null, color: '#c9603f' }],
    ['a label without text', { kind: 'label', x: 5, y: 6 }, { caption: expect.objectContaining({ text: '', width: 44, x: 5, y: 6 }) }],
    ['a dot, whatever its text', { kind: 'dot', x: 5, y: 6, text: 'ignored' }, { kind: 'dot', cx: 5, cy: 6 }],
  ])('%s', (_name, record, expected) => {
    expect(layoutShape(record)).toMatchObject(expected);
  });

  it.each([null, 42, 'box', [], { kind: 'box' }, { x: '10', y: 20 }, { x: 10, y: Number.NaN }])(
    'leaves out %j, which has no place on the screen',
    (record) => {
      expect(layoutShape(record)).toBeNull();
    },
  );
});

describe('layoutShapes', () => {
  it.each([null, undefined, {}, 'arrow', 7, { shapes: [{ x: 1, y: 2 }] }])('draws nothing for the non-list %j', (payload) => {
    expect(layoutShapes(payload)).toEqual([]);
  });

  it('keeps the list order and skips entries it cannot place', () => {
    const kinds = layoutShapes([{ kind: 'dot', x: 1, y: 1 }, null, { kind: 'box', x: 2, y: 2 }]).map((s) => s.kind);
    expect(kinds).toEqual(['dot', 'box']);
  });
});
