import type { DemoSource } from '../../api/types';

// The knowledge sources of the demo workspace. Slack and Drive are the live
// ones; Notion and Gmail were read once and have since been disconnected, so
// the memories they produced keep citing them.
export const DEMO_SOURCES: readonly DemoSource[] = [
  {
    provider: 'slack',
    status: 'connected',
    scopes: ['#sales', '#support', '#eng', '#deal-desk'],
    itemsSynced: 4218,
    syncTarget: 4218,
    lastSync: '2026-07-18',
  },
  {
    provider: 'gdrive',
    status: 'connected',
    scopes: ['Case studies/', 'Templates/', 'Policies/'],
    itemsSynced: 312,
    syncTarget: 312,
    lastSync: '2026-07-18',
  },
  { provider: 'notion', status: 'disconnected', scopes: [], itemsSynced: 0, syncTarget: 0, lastSync: null },
  { provider: 'gmail', status: 'disconnected', scopes: [], itemsSynced: 0, syncTarget: 0, lastSync: null },
];
