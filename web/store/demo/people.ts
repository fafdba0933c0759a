import type { DemoPerson } from '../../api/types';

// The four people the demo dataset names as owners, in the order the
// question routing picks them by.
export const DEMO_PEOPLE: readonly DemoPerson[] = [
  { id: 'maren', name: 'Maren Holt', initials: 'MH', role: 'Deal Desk', color: '#5b7aa5' },
  { id: 'tomas', name: 'Tomas Reyes', initials: 'TR', role: 'Support Lead', color: '#9ea64c' },
  { id: 'ines', name: 'Ines Okafor', initials: 'IO', role: 'Engineering', color: '#d76b6b' },
  { id: 'jules', name: 'Jules Baptiste', initials: 'JB', role: 'Founder', color: '#613833' },
];

export const DEAL_DESK_ID = 'maren';
export const SUPPORT_LEAD_ID = 'tomas';
export const ENGINEERING_ID = 'ines';
/** Owner an unowned memory takes when it is approved in demo mode. */
export const FOUNDER_ID = 'jules';

export function demoPerson(id: string | null | undefined): DemoPerson | undefined {
  return id ? DEMO_PEOPLE.find((person) => person.id === id) : undefined;
}
