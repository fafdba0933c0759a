import { describe, expect, it } from 'vitest';
import { errorText, isLongEnough, pathAfterLogin, readFrom, readInviteAnswer } from './authRules';

describe('readInviteAnswer', () => {
  it.each([
    [{ valid: true, email: 'a@b.co', mode: 'join', orgName: 'Acme' }, { state: 'valid', email: 'a@b.co', mode: 'join', orgName: 'Acme' }],
    [{ valid: true, email: 'a@b.co' }, { state: 'valid', email: 'a@b.co', mode: 'new-org', orgName: undefined }],
    // The organisation's name belongs to joining only.
    [{ valid: true, email: 'a@b.co', mode: 'new-org', orgName: 'Acme' }, { state: 'valid', email: 'a@b.co', mode: 'new-org', orgName: undefined }],
    [{ valid: true, email: '' }, { state: 'invalid' }],
    [{ valid: true }, { state: 'invalid' }],
    [{ valid: false, email: 'a@b.co' }, { state: 'invalid' }],
    [{ valid: 'yes', email: 'a@b.co' }, { state: 'invalid' }],
    [null, { state: 'invalid' }],
    ['ok', { state: 'invalid' }],
  ])('%j → %j', (answer, check) => {
    expect(readInviteAnswer(answer)).toEqual(check);
  });
});

describe('pathAfterLogin', () => {
  it.each([
    [{ onboarded: true }, '/memories', '/memories'],
    [{ onboarded: true }, undefined, '/ask'],
    [{ onboarded: false }, '/memories', '/welcome'],
    [{}, undefined, '/welcome'],
    [undefined, '/memories', '/welcome'],
  ])('%j from %j → %s', (user, from, path) => {
    expect(pathAfterLogin(user, from)).toBe(path);
  });
});

describe('readFrom', () => {
  it.each([
    [{ from: '/settings' }, '/settings'],
    [{ from: '//elsewhere.example' }, undefined],
    [{ from: 'https://elsewhere.example/' }, undefined],
    [{ from: 42 }, undefined],
    [null, undefined],
    ['/settings', undefined],
  ])('%j → %j', (state, from) => {
    expect(readFrom(state)).toBe(from);
  });
});

describe('password length', () => {
  it.each([
    ['1234567', false],
    ['12345678', true],
    ['       .', true],
    ['ééééééé', false],
  ])('%j → %s', (password, ok) => {
    expect(isLongEnough(password)).toBe(ok);
  });
});

describe('errorText', () => {
  it.each([
    [new Error('Wrong password'), 'Wrong password'],
    [new Error(''), 'Login failed.'],
    [new Error('   '), 'Login failed.'],
    [undefined, 'Login failed.'],
  ])('%s', (error, text) => {
    expect(errorText(error, 'Login failed.')).toBe(text);
  });
});
