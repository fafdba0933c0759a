import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { MemoryRouter } from 'react-router-dom';
import { beforeEach, describe, expect, it } from 'vitest';
import { useAppStore } from '../store';
import type { User } from '../api/types';
import { Header } from './Header';
import { accountInitial } from './userView';

const initial = useAppStore.getState();

const dana: User = {
  id: 'u1',
  email: 'dana@example.test',
  displayName: 'dana Whit',
  org: { name: 'Northwind' },
  orgRole: 'admin',
  capabilities: [],
};

describe('accountInitial', () => {
  it.each([
    ['display name first', { displayName: 'dana', email: 'x@y.z' }, 'D'],
    ['e-mail when the name is empty', { displayName: '', email: 'quinn@y.z' }, 'Q'],
    ['e-mail when the name is blank', { displayName: '   ', email: 'quinn@y.z' }, 'Q'],
    ['the product initial with neither', { displayName: '', email: '' }, 'Z'],
    ['the product initial without a user', null, 'Z'],
    ['a malformed record: a number for a name, e-mail used', { displayName: 42, email: 'quinn@y.z' }, 'Q'],
    ['a record that is not an object', 'dana', 'Z'],
    ['a whole first letter, not half of one', { displayName: '\u{1D4D0}lex', email: '' }, '\u{1D4D0}'],
  ])('%s', (_name, me, letter) => {
    expect(accountInitial(me)).toBe(letter);
  });
});

describe('account menu', () => {
  beforeEach(() => useAppStore.setState(initial, true));

  function renderHeader() {
    return render(
      <MemoryRouter>
        <Header />
      </MemoryRouter>,
    );
  }

  it('shows who is signed in, the workspace with the role, and closes the notifications panel', async () => {
    const user = userEvent.setup();
    useAppStore.setState({ me: dana, live: true });
    renderHeader();
    await user.click(screen.getByRole('button', { name: 'Notifications' }));
    expect(screen.getByText('Nothing yet.')).toBeInTheDocument();

    await user.click(screen.getByRole('button', { name: 'Account' }));
    expect(screen.queryByText('Nothing yet.')).toBeNull();
    const menu = screen.getByRole('region', { name: 'Account menu' });
    expect(within(menu).getByText('dana Whit')).toBeInTheDocument();
    expect(within(menu).getByText('dana@example.test')).toBeInTheDocument();
    expect(within(menu).getByText('Northwind')).toBeInTheDocument();
    expect(within(menu).getByText('Admin')).toBeInTheDocument();
    expect(within(menu).getByRole('link', { name: 'Team & workspace' })).toHaveAttribute('href', '/team');
    expect(within(menu).getByRole('button', { name: 'Log out' })).toBeInTheDocument();

    // A click elsewhere leaves it open; its own button closes it.
    await user.click(document.body);
    expect(screen.getByRole('region', { name: 'Account menu' })).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Account' }));
    expect(screen.queryByRole('region', { name: 'Account menu' })).toBeNull();
  });

  it('says "Not signed in" without a user and shows no workspace line', async () => {
    const user = userEvent.setup();
    renderHeader();
    expect(screen.getByRole('button', { name: 'Account' })).toHaveTextContent('Z');
    await user.click(screen.getByRole('button', { name: 'Account' }));
    const menu = screen.getByRole('region', { name: 'Account menu' });
    expect(within(menu).getByText('Not signed in')).toBeInTheDocument();
    expect(menu.querySelector('.zf-account__org')).toBeNull();
  });

  it('the notifications button leaves the account menu open; both close only through their own buttons', async () => {
    const user = userEvent.setup();
    useAppStore.setState({ me: dana, live: true });
    renderHeader();
    await user.click(screen.getByRole('button', { name: 'Account' }));
    await user.click(screen.getByRole('button', { name: 'Notifications' }));
    expect(screen.getByRole('region', { name: 'Account menu' })).toBeInTheDocument();
    const panel = screen.getByRole('region', { name: 'Notifications list' });
    // The panel opened last lies on top of the other.
    expect(panel).toHaveClass('is-front');
    expect(screen.getByRole('region', { name: 'Account menu' })).not.toHaveClass('is-front');
    await user.click(screen.getByRole('button', { name: 'Notifications' }));
    expect(screen.queryByRole('region', { name: 'Notifications list' })).toBeNull();
    expect(screen.getByRole('region', { name: 'Account menu' })).toBeInTheDocument();
    await user.click(screen.getByRole('link', { name: 'Team & workspace' }));
    expect(screen.queryByRole('region', { name: 'Account menu' })).toBeNull();
  });

  it('draws a malformed user record without breaking', async () => {
    const user = userEvent.setup();
    // Fields of the wrong type, as a careless service might send them.
    useAppStore.setState({
      me: { id: 'u9', email: 'rae@example.test', displayName: { first: 'Rae' }, org: { name: 7 }, orgRole: ['member'] } as never,
      live: true,
    });
    renderHeader();
    expect(screen.getByRole('button', { name: 'Account' })).toHaveTextContent('R');
    await user.click(screen.getByRole('button', { name: 'Account' }));
    const menu = screen.getByRole('region', { name: 'Account menu' });
    expect(within(menu).getByText('rae@example.test')).toBeInTheDocument();
    expect(within(menu).getByText('Workspace')).toBeInTheDocument();
    expect(menu.querySelector('.zf-account__role')).toBeNull();
  });

  it('puts the e-mail on the name line when there is no display name, once', async () => {
    const user = userEvent.setup();
    useAppStore.setState({ me: { ...dana, displayName: '' } });
    renderHeader();
    await user.click(screen.getByRole('button', { name: 'Account' }));
    expect(within(screen.getByRole('region', { name: 'Account menu' })).getAllByText('dana@example.test')).toHaveLength(1);
  });
});
