// The stand-in services answer a page served from another origin, so they speak
// the same cross-origin rules the real service does (credentials included).
import type { Route } from 'playwright-core';

export function corsHeaders(pageOrigin: string): Record<string, string> {
  return {
    'access-control-allow-origin': pageOrigin,
    'access-control-allow-credentials': 'true',
    'access-control-allow-headers': 'content-type, authorization',
    'access-control-allow-methods': 'GET, POST, PATCH, PUT, DELETE, OPTIONS',
  };
}

/** Answers a preflight request; true when the route was one. */
export async function answeredPreflight(route: Route, cors: Record<string, string>): Promise<boolean> {
  if (route.request().method() !== 'OPTIONS') return false;
  await route.fulfill({ status: 204, headers: cors });
  return true;
}
