// Addresses the web client talks to or links to. Each has a default fixed at
// build time (Vite env, VITE_*); the two service addresses can also be set when
// the desktop program is launched (ZARN_API_BASE / ZARN_OPERATOR_BASE), which
// the shell hands to page script as `window.__ZARN_CONFIG__` before any page
// script runs. Values are read once, when this module loads.

/** What the desktop shell injects. */
export interface RuntimeConfig {
  apiBase?: string;
  operatorBase?: string;
}

declare global {
  interface Window {
    __ZARN_CONFIG__?: RuntimeConfig;
  }
}

export interface Settings {
  apiBase: string;
  operatorBase: string;
  productSiteUrl: string;
  earlyAccessUrl: string;
  searchHomeUrl: string;
  modelConsoleUrl: string;
}

export const DEFAULT_SETTINGS: Readonly<Settings> = {
  apiBase: 'https://api.zarnhq.ai',
  operatorBase: 'http://127.0.0.1:8787',
  productSiteUrl: 'https://zarnhq.ai',
  earlyAccessUrl: 'https://zarnhq.ai/#early-access',
  searchHomeUrl: 'https://duckduckgo.com/',
  modelConsoleUrl: 'https://console.anthropic.com/settings/billing',
};

type BuildEnv = Record<string, unknown>;
type Warn = (message: string) => void;

/**
 * An http(s) address, or undefined. A value that is not one is dropped with a
 * warning so that a typo in a launch variable falls back to the default
 * instead of sending every request (and the bearer token) somewhere odd.
 */
function httpUrl(value: unknown, name: string, warn: Warn): URL | undefined {
  if (typeof value !== 'string' || value.trim() === '') return undefined;
  try {
    const url = new URL(value.trim());
    if (url.protocol === 'http:' || url.protocol === 'https:') return url;
  } catch {
    // fall through to the warning
  }
  warn(`Ignoring setting ${name}: not an http(s) address: ${value}`);
  return undefined;
}

/** Service origins: scheme, host and port, no path and no trailing slash. */
function origin(value: unknown, name: string, warn: Warn): string | undefined {
  const url = httpUrl(value, name, warn);
  if (!url) return undefined;
  if (url.pathname !== '/' || url.search || url.hash) warn(`Setting ${name}: only the origin of ${value} is used`);
  return url.origin;
}

/** The settings from the launch-time values, the build-time values and the defaults, in that order. */
export function resolveSettings(
  runtime: RuntimeConfig | undefined,
  env: BuildEnv,
  warn: Warn = (message) => console.warn(message),
): Settings {
  const rt = runtime && typeof runtime === 'object' ? runtime : {};
  const base = (launch: unknown, launchName: string, buildName: string, fallback: string) =>
    origin(launch, launchName, warn) ?? origin(env[buildName], buildName, warn) ?? fallback;
  const link = (buildName: string, fallback: string) => httpUrl(env[buildName], buildName, warn)?.href ?? fallback;
  return {
    apiBase: base(rt.apiBase, 'ZARN_API_BASE', 'VITE_API_BASE', DEFAULT_SETTINGS.apiBase),
    operatorBase: base(rt.operatorBase, 'ZARN_OPERATOR_BASE', 'VITE_OPERATOR_BASE', DEFAULT_SETTINGS.operatorBase),
    productSiteUrl: link('VITE_PRODUCT_SITE_URL', DEFAULT_SETTINGS.productSiteUrl),
    earlyAccessUrl: link('VITE_EARLY_ACCESS_URL', DEFAULT_SETTINGS.earlyAccessUrl),
    searchHomeUrl: link('VITE_SEARCH_HOME_URL', DEFAULT_SETTINGS.searchHomeUrl),
    modelConsoleUrl: link('VITE_MODEL_CONSOLE_URL', DEFAULT_SETTINGS.modelConsoleUrl),
  };
}

const settings = resolveSettings(
  typeof window === 'undefined' ? undefined : window.__ZARN_CONFIG__,
  import.meta.env as BuildEnv,
);

/** Origin of the company-knowledge service: REST under /api, MCP at /mcp. */
export const API_BASE = settings.apiBase;
/** Origin of the local operator service of the companion. */
export const OPERATOR_BASE = settings.operatorBase;
/** The product's public web site (start page of the scripted browser tasks). */
export const PRODUCT_SITE_URL = settings.productSiteUrl;
/** The site's early-access section: the "Join the waitlist" link. */
export const EARLY_ACCESS_URL = settings.earlyAccessUrl;
/** Default start page of browser tasks. */
export const SEARCH_HOME_URL = settings.searchHomeUrl;
/** Where the operator's out-of-credits message sends the person. */
export const MODEL_CONSOLE_URL = settings.modelConsoleUrl;
