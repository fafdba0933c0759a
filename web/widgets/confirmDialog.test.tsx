import { act, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { confirmDialog, ConfirmDialogHost } from './confirmDialog';

/** A page with the host and a text field that had the focus before the dialog opened. */
function renderPage() {
  const onFieldEnter = vi.fn();
  render(
    <>
      <input aria-label="Search" onKeyDown={(e) => e.key === 'Enter' && onFieldEnter()} />
      <ConfirmDialogHost />
    </>,
  );
  return { onFieldEnter, field: screen.getByLabelText('Search') };
}

/** Opens a request; the answer is wrapped so that awaiting the opening does not await the answer. */
async function open(request: Parameters<typeof confirmDialog>[0]): Promise<{ answer: Promise<boolean> }> {
  let answer!: Promise<boolean>;
  await act(async () => {
    answer = confirmDialog(request);
  });
  return { answer };
}

describe('confirmDialog with a host', () => {
  it('draws a modal alert dialog with the title, body and default labels, focus on confirm', async () => {
    renderPage();
    await open({ title: 'Delete this chat?', body: 'Its messages disappear.' });
    const dialog = screen.getByRole('alertdialog', { name: 'Delete this chat?' });
    expect(dialog).toHaveAttribute('aria-modal', 'true');
    expect(dialog).toHaveAccessibleDescription('Its messages disappear.');
    expect(screen.getByRole('button', { name: 'Confirm' })).toHaveFocus();
    expect(screen.getByRole('button', { name: 'Cancel' })).toBeInTheDocument();
  });

  it('marks the confirm button dangerous only when asked, and uses the given labels', async () => {
    renderPage();
    await open({ title: 'Revoke key?', confirmLabel: 'Revoke key', cancelLabel: 'Keep', danger: true });
    expect(screen.getByRole('button', { name: 'Revoke key' })).toHaveClass('zw-confirm__ok--danger');
    expect(screen.getByRole('button', { name: 'Keep' })).toBeInTheDocument();
  });

  it.each([
    ['Enter', '{Enter}', true],
    ['Escape', '{Escape}', false],
  ])('%s anywhere in the window answers %s, even with a field focused first', async (_key, keys, expected) => {
    const user = userEvent.setup();
    const { field, onFieldEnter } = renderPage();
    field.focus();
    const { answer } = await open({ title: 'Sure?' });
    // Put the focus back in the field: the key must still answer the dialog.
    act(() => field.focus());
    await user.keyboard(keys);
    await expect(answer).resolves.toBe(expected);
    expect(onFieldEnter).not.toHaveBeenCalled();
    expect(screen.queryByRole('alertdialog')).toBeNull();
  });

  it.each([
    ['the confirm button', () => screen.getByRole('button', { name: 'Confirm' }), true],
    ['the cancel button', () => screen.getByRole('button', { name: 'Cancel' }), false],
    ['the backdrop', () => screen.getByTestId('confirm-backdrop'), false],
  ])('a click on %s answers %s', async (_name, target, expected) => {
    const user = userEvent.setup();
    renderPage();
    const { answer } = await open({ title: 'Sure?', body: 'Really.' });
    await user.click(target());
    await expect(answer).resolves.toBe(expected);
    expect(screen.queryByRole('alertdialog')).toBeNull();
  });

  it('a click inside the dialog does not reach the backdrop', async () => {
    const user = userEvent.setup();
    renderPage();
    const { answer } = await open({ title: 'Sure?', body: 'Read this first.' });
    await user.click(screen.getByText('Read this first.'));
    expect(screen.getByRole('alertdialog')).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Confirm' }));
    await expect(answer).resolves.toBe(true);
  });

  it('Enter on the focused confirm button answers once, and a second request waits its turn', async () => {
    const user = userEvent.setup();
    renderPage();
    const { answer: first } = await open({ title: 'First?' });
    const { answer: second } = await open({ title: 'Second?' });
    expect(screen.getByRole('alertdialog', { name: 'First?' })).toBeInTheDocument();
    await user.keyboard('{Enter}');
    await expect(first).resolves.toBe(true);
    expect(screen.getByRole('alertdialog', { name: 'Second?' })).toBeInTheDocument();
    await user.keyboard('{Escape}');
    await expect(second).resolves.toBe(false);
    expect(screen.queryByRole('alertdialog')).toBeNull();
  });

  it('gives the focus back to the field it came from once answered', async () => {
    const user = userEvent.setup();
    const { field } = renderPage();
    field.focus();
    const { answer } = await open({ title: 'Sure?' });
    expect(field).not.toHaveFocus();
    await user.click(screen.getByRole('button', { name: 'Cancel' }));
    await expect(answer).resolves.toBe(false);
    expect(field).toHaveFocus();
  });

  it('Tab keeps the focus on the two buttons', async () => {
    const user = userEvent.setup();
    renderPage();
    await open({ title: 'Sure?' });
    await user.tab();
    expect(screen.getByRole('button', { name: 'Cancel' })).toHaveFocus();
    await user.tab();
    expect(screen.getByRole('button', { name: 'Confirm' })).toHaveFocus();
  });
});

describe('confirmDialog without a host', () => {
  it('asks the platform box with the title alone and returns its answer', async () => {
    const platform = vi.spyOn(window, 'confirm').mockReturnValueOnce(true).mockReturnValueOnce(false);
    await expect(confirmDialog({ title: 'Delete?', body: 'ignored' })).resolves.toBe(true);
    await expect(confirmDialog({ title: 'Again?' })).resolves.toBe(false);
    expect(platform.mock.calls).toEqual([['Delete?'], ['Again?']]);
  });

  it('falls back again once the host unmounts, cancelling what it still showed', async () => {
    const { unmount } = render(<ConfirmDialogHost />);
    const { answer: pending } = await open({ title: 'Open when the host goes' });
    unmount();
    await expect(pending).resolves.toBe(false);
    const platform = vi.spyOn(window, 'confirm').mockReturnValue(true);
    await expect(confirmDialog({ title: 'After' })).resolves.toBe(true);
    expect(platform).toHaveBeenCalledWith('After');
  });
});
