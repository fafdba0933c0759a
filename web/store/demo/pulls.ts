import type { Pull, PullTemplate } from '../../api/types';

// Agent pulls of the demo workspace, newest first, and the templates the
// pull simulation draws from.

export const DEMO_PULLS: readonly Pull[] = [
  {
    id: 'p1',
    agent: 'Claude Desktop',
    tool: 'memory_search',
    query: 'enterprise discount policy',
    served: 1,
    at: 'just now',
    memoryId: 'm-discount',
    feedId: 'feed-sales',
  },
  {
    id: 'p2',
    agent: 'Cursor',
    tool: 'ask_zarn',
    query: 'when do we deploy',
    served: 1,
    at: '4m ago',
    memoryId: 'm-deploy',
    feedId: 'feed-eng',
  },
  {
    id: 'p3',
    agent: 'Support bot',
    tool: 'memory_search',
    query: 'refund over 500',
    served: 1,
    at: '18m ago',
    memoryId: 'm-refund',
    feedId: 'feed-support',
  },
  {
    id: 'p4',
    agent: 'Website assistant',
    tool: 'memory_get',
    query: 'shopify migration proof',
    served: 1,
    at: '1h ago',
    memoryId: 'm-shopify-b',
    feedId: 'feed-public',
  },
];

export const DEMO_PULL_TEMPLATES: readonly PullTemplate[] = [
  { agent: 'Claude Desktop', tool: 'memory_search', query: 'enterprise discount policy', memoryId: 'm-discount', feedId: 'feed-sales' },
  { agent: 'ChatGPT (sales)', tool: 'ask_zarn', query: 'proposal template for replatform', memoryId: 'm-proposal-template', feedId: 'feed-sales' },
  { agent: 'Claude Desktop', tool: 'memory_get', query: 'larkspur home case study', memoryId: 'm-shopify-a', feedId: 'feed-sales' },
  { agent: 'Cursor', tool: 'ask_zarn', query: 'when do we deploy', memoryId: 'm-deploy', feedId: 'feed-eng' },
  { agent: 'GitHub Copilot', tool: 'memory_search', query: 'who owns staging', memoryId: 'd-staging', feedId: 'feed-eng' },
  { agent: 'Support bot', tool: 'memory_search', query: 'refund over 500', memoryId: 'm-refund', feedId: 'feed-support' },
  { agent: 'Support bot', tool: 'memory_search', query: 'SLA first response time', memoryId: 'm-sla', feedId: 'feed-support' },
  { agent: 'Support bot', tool: 'ask_zarn', query: 'do we grant logo rights', memoryId: 'm-logo-rights', feedId: 'feed-support' },
  { agent: 'Website assistant', tool: 'memory_get', query: 'shopify migration proof', memoryId: 'm-shopify-b', feedId: 'feed-public' },
];
