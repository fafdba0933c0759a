import { act, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { MemoryRouter } from 'react-router-dom';
import { beforeEach, describe, expect, it } from 'vitest';
import { useAppStore } from '../store';
import type { Memory } from '../api/types';
import { Header } from './Header';
import { Sidebar } from './Sidebar';
import { memoryCounts } from './counters';

const initial = useAppStore.getState();

function memory(id: string, status: Memory['status']): Memory {
  return { id, status } as Memory;
}

const heldList = [
  memory('a', 'approved'),
  memory('b', 'approved'),
  memory('c', 'approved'),
  memory('d', 'draft'),
  memory('e', 'rejected'),
];

describe('memoryCounts', () => {
  it.each([
    ['no stats: counts the held list', null, heldList, { approved: 3, inReview: 1 }],
    ['no stats, nothing held', null, [], { approved: 0, inReview: 0 }],
    ['stats win over a first page', { approved: 240, draft: 17, rejected: 3 }, heldList, { approved: 240, inReview: 17 }],
    ['stats of zero still win', { approved: 0, draft: 0, rejected: 0 }, heldList, { approved: 0, inReview: 0 }],
    ['a stats block missing numbers reads zero', {}, heldList, { approved: 0, inReview: 0 }],
  ])('%s', (_name, memStats, memories, expected) => {
    expect(memoryCounts({ memStats: memStats as never, memories })).toEqual(expected);
  });
});

function renderFrame(path = '/memories') {
  return render(
    <MemoryRouter initialEntries={[path]}>
      <Sidebar />
      <Header />
    </MemoryRouter>,
  );
}

const counter = (label: string) => screen.getByText(label, { exact: false, selector: '.zf-counter' });

describe('header and sidebar counters', () => {
  beforeEach(() => {
    useAppStore.setState(initial, true);
  });

  it('follow the held list until the stats load, then show the service totals', () => {
    useAppStore.setState({ memories: heldList, memStats: null, pulls: [{ id: 'p1' }, { id: 'p2' }] as never });
    renderFrame();
    expect(counter('approved')).toHaveTextContent('3 approved');
    expect(counter('in review')).toHaveTextContent('1 in review');
    expect(counter('recent agent pulls')).toHaveTextContent('2 recent agent pulls');
    expect(screen.getByLabelText('1 in review')).toHaveTextContent('1');

    act(() => useAppStore.setState({ memStats: { approved: 1204, draft: 31, rejected: 9 } }));
    expect(counter('approved')).toHaveTextContent('1,204 approved');
    expect(counter('in review')).toHaveTextContent('31 in review');
    expect(screen.getByLabelText('31 in review')).toBeInTheDocument();
  });

  it.each([
    [0, '0 recent agent pulls'],
    [1, '1 recent agent pull'],
    [2, '2 recent agent pulls'],
  ])('with %i pull records held the third counter reads "%s"', (count, text) => {
    useAppStore.setState({ pulls: Array.from({ length: count }, (_, i) => ({ id: `p${i}` })) as never });
    renderFrame();
    expect(screen.getByText(/recent agent pull/, { selector: '.zf-counter' }).textContent).toBe(text);
  });

  it('shows no Memories badge while nothing is in review', () => {
    useAppStore.setState({ memories: [memory('a', 'approved')], memStats: null });
    renderFrame();
    expect(within(screen.getByRole('link', { name: /Memories/ })).queryByText(/\d/)).toBeNull();
  });
});

describe('sidebar', () => {
  beforeEach(() => {
    useAppStore.setState(initial, true);
  });

  it('lists the nine entries in order and highlights an entry on its sub-paths', () => {
    renderFrame('/rooms/r-7');
    const nav = screen.getByRole('navigation', { name: 'Main' });
    const links = within(nav).getAllByRole('link');
    expect(links.map((l) => l.textContent)).toEqual([
      'Ask',
      'Rooms',
      'Clients',
      'Memories',
      'Skills',
      'Data sources',
      'The Feed',
      'Audit log',
      'Settings',
    ]);
    expect(links.filter((l) => l.classList.contains('is-active')).map((l) => l.textContent)).toEqual(['Rooms']);
  });

  it('names the workspace or says demo, and offers the demo reset only in demo mode', async () => {
    const user = userEvent.setup();
    useAppStore.setState({ live: false, me: null });
    const { unmount } = renderFrame('/ask');
    expect(screen.getByText('Demo workspace')).toBeInTheDocument();
    const reset = screen.getByRole('button', { name: 'Reset demo data' });
    expect(reset).toHaveAttribute('title', 'Restore the demo dataset (demo mode only)');
    await user.click(reset);
    expect(useAppStore.getState().memories.length).toBe(16);
    expect(screen.getByText('Demo data')).toBeInTheDocument();
    // The demo memories: ten approved, six drafts.
    expect(counter('approved')).toHaveTextContent('10 approved');
    expect(counter('in review')).toHaveTextContent('6 in review');
    unmount();

    useAppStore.setState({
      live: true,
      me: { id: 'u1', email: 'dana@example.test', displayName: 'Dana', org: { name: 'Northwind' }, orgRole: 'member', capabilities: [] },
    });
    renderFrame('/ask');
    expect(screen.getByText('Northwind')).toBeInTheDocument();
    expect(screen.queryByRole('button', { name: 'Reset demo data' })).toBeNull();
    expect(screen.getByText('Live · real memory')).toBeInTheDocument();
  });
});
