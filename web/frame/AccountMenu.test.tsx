import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { MemoryRouter } from 'react-router-dom';
import { beforeEach, describe, expect, it } from 'vitest';
import { useAppStore } from '../store';
import type { User } from '../api/types';
import { Header } from './Header';
import { accountInitial } from './AccountMenu';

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

  it('puts the e-mail on the name line when there is no display name, once', async () => {
    const user = userEvent.setup();
    useAppStore.setState({ me: { ...dana, displayName: '' } });
    renderHeader();
    await user.click(screen.getByRole('button', { name: 'Account' }));
    expect(within(screen.getByRole('region', { name: 'Account menu' })).getAllByText('dana@example.test')).toHaveLength(1);
  });
});
