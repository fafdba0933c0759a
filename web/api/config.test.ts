import { describe, expect, it } from 'vitest';
import { DEFAULT_SETTINGS, resolveSettings } from './config';

describe('resolveSettings', () => {
  it('uses the defaults when nothing is set', () => {
    expect(resolveSettings(undefined, {})).toEqual(DEFAULT_SETTINGS);
    expect(DEFAULT_SETTINGS.operatorBase).toBe('http://127.0.0.1:8787');
  });

  it('prefers the launch-time value over the build-time one, and keeps only the origin', () => {
    const settings = resolveSettings(
      { apiBase: 'https://brain.example.com/', operatorBase: 'http://localhost:9000' },
      { VITE_API_BASE: 'https://build.example.com', VITE_EARLY_ACCESS_URL: 'https://site.example/#waitlist' },
    );
    expect(settings.apiBase).toBe('https://brain.example.com');
    expect(settings.operatorBase).toBe('http://localhost:9000');
    expect(settings.earlyAccessUrl).toBe('https://site.example/#waitlist');
    expect(resolveSettings({}, { VITE_API_BASE: 'http://127.0.0.1:4000/' }).apiBase).toBe('http://127.0.0.1:4000');
  });

  it.each(['javascript:alert(1)', 'not a url', 'file:///etc/passwd'])('falls back past %j and says so', (bad) => {
    const warnings: string[] = [];
    const settings = resolveSettings({ apiBase: bad }, { VITE_API_BASE: 'https://build.example.com', VITE_SEARCH_HOME_URL: bad }, (m) =>
      warnings.push(m),
    );
    expect(settings.apiBase).toBe('https://build.example.com');
    expect(settings.searchHomeUrl).toBe(DEFAULT_SETTINGS.searchHomeUrl);
    expect(warnings).toHaveLength(2);
  });
});
