import type { DemoFeed } from '../../api/types';

// The four feeds of the demo workspace and the memory tags each scope covers.

export const DEMO_FEEDS: readonly DemoFeed[] = [
  {
    id: 'feed-sales',
    name: 'Sales & GTM',
    accent: '#9ea64c',
    description: 'Pricing, proposals, case studies and win skills for revenue-facing agents.',
    scopeLabel: 'sales · read',
    agentIds: ['k-claude', 'k-chatgpt'],
    endpoint: '/sales',
  },
  {
    id: 'feed-eng',
    name: 'Engineering',
    accent: '#5b7aa5',
    description: 'Deploy windows, ownership and delivery norms for coding copilots.',
    scopeLabel: 'engineering · read',
    agentIds: ['k-cursor', 'k-copilot'],
    endpoint: '/engineering',
  },
  {
    id: 'feed-support',
    name: 'Support desk',
    accent: '#c9603f',
    description: 'Refund limits, SLAs and legal guardrails for the support bot.',
    scopeLabel: 'support · read',
    agentIds: ['k-support'],
    endpoint: '/support',
  },
  {
    id: 'feed-public',
    name: 'Public site bot',
    accent: '#7a6cae',
    description: 'Only externally-safe proof: published case studies, nothing internal.',
    scopeLabel: 'public · read',
    agentIds: ['k-sitebot'],
    endpoint: '/public',
  },
];

/** A scope label covering every memory. */
export const ALL_TAGS = 'all';

/** Scope label → the memory tags it covers, or "all". A label missing here covers everything too. */
export const DEMO_SCOPE_MAP: Readonly<Record<string, readonly string[] | typeof ALL_TAGS>> = {
  'all memory · read': ALL_TAGS,
  'sales · read': ['sales', 'pricing', 'template', 'case-study', 'shopify', 'skill'],
  'engineering · read': ['engineering', 'delivery'],
  'support · read': ['support', 'legal'],
  'public · read': ['case-study', 'shopify'],
};

/** Whether a scope label lets its holder read a memory with these tags. */
export function scopeCovers(scopeLabel: string, memoryTags: readonly string[]): boolean {
  const covered = Object.prototype.hasOwnProperty.call(DEMO_SCOPE_MAP, scopeLabel)
    ? DEMO_SCOPE_MAP[scopeLabel]
    : ALL_TAGS;
  return covered === ALL_TAGS || memoryTags.some((tag) => covered.includes(tag));
}
