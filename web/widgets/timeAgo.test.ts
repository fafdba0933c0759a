import { describe, expect, it } from 'vitest';
import { timeAgo } from './timeAgo';

const NOW = Date.UTC(2026, 0, 15, 12, 0, 0);
const ago = (ms: number) => new Date(NOW - ms).toISOString();
const S = 1000;
const M = 60 * S;
const H = 60 * M;
const D = 24 * H;

describe('timeAgo', () => {
  it.each([
    ['0 seconds', ago(0), 'just now'],
    ['59 seconds', ago(59 * S), 'just now'],
    ['a time in the future', ago(-5 * M), 'just now'],
    ['exactly 1 minute', ago(M), '1m ago'],
    ['59 minutes 59 seconds', ago(59 * M + 59 * S), '59m ago'],
    ['60 minutes', ago(60 * M), '1h ago'],
    ['23 hours 59 minutes', ago(23 * H + 59 * M), '23h ago'],
    ['24 hours', ago(24 * H), '1d ago'],
    ['3 days 5 hours', ago(3 * D + 5 * H), '3d ago'],
    ['a year', ago(365 * D), '365d ago'],
  ])('%s → %s', (_name, time, expected) => {
    expect(timeAgo(time, NOW)).toBe(expected);
  });

  it('accepts epoch milliseconds and Date objects as well as ISO text', () => {
    expect(timeAgo(NOW - 5 * M, NOW)).toBe('5m ago');
    expect(timeAgo(new Date(NOW - 2 * H), NOW)).toBe('2h ago');
  });

  it.each([['not a date'], [''], [null], [undefined]])('unreadable time %j reads as a dash, never NaN', (value) => {
    expect(timeAgo(value as string, NOW)).toBe('—');
  });

  it('measures against the clock when no "now" is given', () => {
    expect(timeAgo(new Date(Date.now() - 10 * M).toISOString())).toBe('10m ago');
  });
});
