export interface SidebarEntry {
  to: string;
  label: string;
}

/** Every signed-in person sees all nine; screens hide what a capability withholds. */
export const sidebarEntries: readonly SidebarEntry[] = [
  { to: '/ask', label: 'Ask' },
  { to: '/rooms', label: 'Rooms' },
  { to: '/clients', label: 'Clients' },
  { to: '/memories', label: 'Memories' },
  { to: '/skills', label: 'Skills' },
  { to: '/connectors', label: 'Data sources' },
  { to: '/feed', label: 'The Feed' },
  { to: '/audit', label: 'Audit log' },
  { to: '/settings', label: 'Settings' },
];
