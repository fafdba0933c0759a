import { AGENT_KEY_PREFIX } from '../../api/feeds';
import type { AgentKey } from '../../api/types';

// Six active keys of the demo workspace; the demo feeds subscribe them by id.
export const DEMO_AGENT_KEYS: readonly AgentKey[] = [
  {
    id: 'k-claude',
    name: 'Claude Desktop',
    keyPreview: `${AGENT_KEY_PREFIX}4f2a…9c1`,
    scopes: 'all memory · read',
    lastUsed: 'just now',
    status: 'active',
  },
  {
    id: 'k-chatgpt',
    name: 'ChatGPT (sales)',
    keyPreview: `${AGENT_KEY_PREFIX}b81e…03d`,
    scopes: 'sales · read',
    lastUsed: '1m ago',
    status: 'active',
  },
  {
    id: 'k-cursor',
    name: 'Cursor',
    keyPreview: `${AGENT_KEY_PREFIX}7d90…e42`,
    scopes: 'engineering · read',
    lastUsed: '4m ago',
    status: 'active',
  },
  {
    id: 'k-copilot',
    name: 'GitHub Copilot',
    keyPreview: `${AGENT_KEY_PREFIX}c3a7…5b8`,
    scopes: 'engineering · read',
    lastUsed: '12m ago',
    status: 'active',
  },
  {
    id: 'k-support',
    name: 'Support bot',
    keyPreview: `${AGENT_KEY_PREFIX}19fe…a60`,
    scopes: 'support · read',
    lastUsed: '2h ago',
    status: 'active',
  },
  {
    id: 'k-sitebot',
    name: 'Website assistant',
    keyPreview: `${AGENT_KEY_PREFIX}e05b…7f2`,
    scopes: 'public · read',
    lastUsed: '26m ago',
    status: 'active',
  },
];
