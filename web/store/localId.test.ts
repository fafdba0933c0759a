import { expect, it } from 'vitest';
import { localId, todayUtc } from './localId';

it('makes base-36 time ids with a growing counter, distinct within one millisecond', () => {
  const at = Date.UTC(2026, 6, 18, 23, 59);
  const [a, b] = [localId(at), localId(at)];
  const prefix = at.toString(36);
  expect(a).toMatch(new RegExp(`^${prefix}-\\d+$`));
  expect(Number(b.split('-')[1])).toBe(Number(a.split('-')[1]) + 1);
  expect(todayUtc(at)).toBe('2026-07-18');
});
