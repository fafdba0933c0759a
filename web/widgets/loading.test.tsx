import { render, screen, within } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { ListSkeleton, PanelSkeleton, Spinner } from './loading';

const widths = (el: HTMLElement) => Array.from(el.querySelectorAll<HTMLElement>('.skeleton')).map((b) => b.style.width);

describe('loading placeholders', () => {
  it('ListSkeleton draws the asked number of card rows, each with the fixed bar layout', () => {
    render(<ListSkeleton rows={4} />);
    const rows = screen.getAllByTestId('skeleton-row');
    expect(rows).toHaveLength(4);
    for (const row of rows) expect(widths(row)).toEqual(['40%', '56px', '75%', '64px', '48px', '80px']);
  });

  it('PanelSkeleton draws white panels with a 96px bar, a third and two thirds', () => {
    render(<PanelSkeleton panels={3} />);
    const panels = screen.getAllByTestId('skeleton-panel');
    expect(panels).toHaveLength(3);
    for (const panel of panels) expect(widths(panel)).toEqual(['96px', '33%', '67%']);
  });

  it('a negative count draws no rows rather than throwing', () => {
    render(<ListSkeleton rows={-2} />);
    expect(screen.queryAllByTestId('skeleton-row')).toHaveLength(0);
  });

  it('Spinner is a turning ring, 20px unless sized, announced as loading', () => {
    const { rerender } = render(<Spinner />);
    const ring = screen.getByRole('status', { name: 'Loading' });
    expect(ring).toHaveClass('spin');
    expect(ring).toHaveAttribute('width', '20');
    rerender(<Spinner size={32} />);
    expect(within(document.body).getByRole('status')).toHaveAttribute('width', '32');
  });
});
