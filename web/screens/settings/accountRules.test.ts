import { describe, expect, it } from 'vitest';
import { passwordChangeProblem } from './accountRules';

describe('passwordChangeProblem', () => {
  it.each([
    ['1234567', '1234567', 'New password must be at least 8 characters.'],
    ['12345678', '12345678', null],
    ['   abc  ', '   abc  ', null],
    ['🔒🔒🔒🔒🔒🔒🔒', '🔒🔒🔒🔒🔒🔒🔒', 'New password must be at least 8 characters.'],
    ['12345678', '12345679', 'New passwords do not match.'],
    ['12345678', '12345678 ', 'New passwords do not match.'],
  ])('%j / %j → %j', (next, repeat, problem) => {
    expect(passwordChangeProblem(next, repeat)).toBe(problem);
  });
});
