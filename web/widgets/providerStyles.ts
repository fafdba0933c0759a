export interface ProviderStyle {
  label: string;
  color: string;
}

export type ProviderTable = Readonly<Record<string, ProviderStyle>>;

const GREY = '#8f8f8f';

/** Connected-source providers; the connectors screen names its providers from this table too. */
export const connectorProviderStyles: ProviderTable = {
  slack: { label: 'Slack', color: '#5b7aa5' },
  gdrive: { label: 'Drive', color: '#9ea64c' },
  notion: { label: 'Notion', color: '#8f8f8f' },
  gmail: { label: 'Gmail', color: '#d76b6b' },
};

/** Providers of citations made inside the client or by upload. */
export const citationProviderStyles: ProviderTable = {
  drive: { label: 'Drive', color: '#5b7aa5' },
  paste: { label: 'Pasted', color: '#9ea64c' },
  manual: { label: 'By hand', color: '#9ea64c' },
  upload: { label: 'Upload', color: '#b08e3f' },
};

/** Both tables, in lookup order: the first match wins. */
export const providerStyles: readonly ProviderTable[] = [connectorProviderStyles, citationProviderStyles];

const hasOwn = (table: ProviderTable, key: string) => Object.prototype.hasOwnProperty.call(table, key);

/** Label and colour of a provider key; an unknown key is shown as itself, in grey. */
export function providerStyle(provider: string | null | undefined): ProviderStyle {
  // Anything but text (a number or object in a malformed citation) counts as no key.
  const key = typeof provider === 'string' ? provider : '';
  // Own keys only, so a provider named "constructor" or "toString" is just unknown.
  for (const table of providerStyles) if (hasOwn(table, key)) return table[key];
  return { label: key === '' ? 'source' : key, color: GREY };
}

const KIND_COLORS: Readonly<Record<string, string>> = {
  fact: '#5b7aa5',
  entity: '#9ea64c',
  decision: '#b08e3f',
  process: '#d76b6b',
  template: '#b08e3f',
  skill: '#d76b6b',
};

export function kindColor(kind: string | null | undefined): string {
  const key = kind ?? '';
  return Object.prototype.hasOwnProperty.call(KIND_COLORS, key) ? KIND_COLORS[key] : GREY;
}
