import { render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { KindChip, OwnerChip, SourceChip } from './chips';
import { ConfidenceMeter } from './ConfidenceMeter';
import { PersonAvatar } from './PersonAvatar';
import { providerStyle } from './providerStyles';
import { DEMO_PEOPLE } from '../store/demo/people';

// jsdom reports colours as rgb(); compare through the same conversion.
function rgb(hex: string): string {
  const n = parseInt(hex.slice(1, 7), 16);
  return `rgb(${(n >> 16) & 255}, ${(n >> 8) & 255}, ${n & 255})`;
}

describe('OwnerChip', () => {
  const known = DEMO_PEOPLE[1];

  it('has the four demo people to look owners up in', () => {
    expect(DEMO_PEOPLE.map((p) => [p.role, p.color])).toEqual([
      ['Deal Desk', '#5b7aa5'],
      ['Support Lead', '#9ea64c'],
      ['Engineering', '#d76b6b'],
      ['Founder', '#613833'],
    ]);
  });

  it.each([
    ['a demo person wins over a different stored name', { ownerId: known.id, ownerName: 'Somebody Else' }, known.name],
    ['an unknown id with a name shows the name', { ownerId: 'u-42', ownerName: 'Ada Park' }, 'Ada Park'],
    ['a name without an id shows the name', { ownerName: 'Ada Park' }, 'Ada Park'],
    ['neither asks for an owner', { ownerId: 'u-42' }, 'Needs an owner'],
    ['empty id and empty name ask for an owner', { ownerId: '', ownerName: '' }, 'Needs an owner'],
  ])('%s', (_name, props, text) => {
    render(<OwnerChip {...props} />);
    expect(screen.getByText(text)).toBeInTheDocument();
    expect(screen.queryByText('Somebody Else')).toBeNull();
  });

  it('colours the dot: the person’s colour, olive for a bare name, none when unowned', () => {
    const { container, rerender } = render(<OwnerChip ownerId={known.id} />);
    expect(container.querySelector<HTMLElement>('.zw-dot')!.style.background).toBe(rgb(known.color));
    rerender(<OwnerChip ownerName="Ada Park" />);
    expect(container.querySelector<HTMLElement>('.zw-dot')!.style.background).toBe('var(--brand-olive)');
    rerender(<OwnerChip />);
    expect(container.querySelector('.zw-dot')).toBeNull();
    expect(container.querySelector('.zw-chip--unowned')).not.toBeNull();
  });
});

describe('provider styles', () => {
  it.each([
    ['slack', 'Slack', '#5b7aa5'],
    ['gdrive', 'Drive', '#9ea64c'],
    ['notion', 'Notion', '#8f8f8f'],
    ['gmail', 'Gmail', '#d76b6b'],
    ['drive', 'Drive', '#5b7aa5'],
    ['paste', 'Pasted', '#9ea64c'],
    ['manual', 'By hand', '#9ea64c'],
    ['upload', 'Upload', '#b08e3f'],
    ['confluence', 'confluence', '#8f8f8f'],
    ['', 'source', '#8f8f8f'],
    [undefined, 'source', '#8f8f8f'],
    ['constructor', 'constructor', '#8f8f8f'],
  ])('%j → %s in %s', (provider, label, color) => {
    expect(providerStyle(provider)).toEqual({ label, color });
  });
});

describe('SourceChip', () => {
  it.each([
    ['drive', '#5b7aa5'],
    ['gdrive', '#9ea64c'],
  ])('%s reads "Drive" in its own colour', (provider, color) => {
    const { container } = render(<SourceChip citation={{ provider, sourceLabel: 'Pricing deck', quote: 'Net 30' }} />);
    expect(screen.getByText('· Drive')).toBeInTheDocument();
    expect(container.querySelector<HTMLElement>('.zw-square')!.style.background).toBe(rgb(color));
  });

  it('shows the label, the provider and the quote as a quoted tooltip', () => {
    const { container } = render(
      <SourceChip citation={{ provider: 'confluence', sourceLabel: 'Runbook', quote: 'Page the on-call first.' }} />,
    );
    expect(screen.getByText('Runbook')).toBeInTheDocument();
    expect(screen.getByText('· confluence')).toBeInTheDocument();
    expect(container.firstElementChild).toHaveAttribute('title', '"Page the on-call first."');
    expect(container.querySelector<HTMLElement>('.zw-square')!.style.background).toBe(rgb('#8f8f8f'));
  });
});

describe('KindChip', () => {
  it.each([
    ['fact', '#5b7aa5'],
    ['decision', '#b08e3f'],
    ['skill', '#d76b6b'],
    ['rumour', '#8f8f8f'],
  ])('%s in %s on the same colour at alpha 0x18', (kind, color) => {
    render(<KindChip kind={kind} />);
    const chip = screen.getByText(kind);
    expect(chip.style.color).toBe(rgb(color));
    // The same colour with the alpha byte 0x18 appended, as the browser reads it.
    const probe = document.createElement('span');
    probe.style.background = `${color}18`;
    expect(chip.style.background).toBe(probe.style.background);
    expect(chip.style.background).not.toBe(rgb(color));
  });
});

describe('ConfidenceMeter', () => {
  it.each([
    [0.8, '80%', '#9ea64c'],
    [0.79, '79%', '#b08e3f'],
    [0.6, '60%', '#b08e3f'],
    [0.59, '59%', '#d76b6b'],
    [0.876, '88%', '#9ea64c'],
    [1, '100%', '#9ea64c'],
    [0, '0%', '#d76b6b'],
  ])('%s shows %s in %s', (confidence, text, color) => {
    render(<ConfidenceMeter confidence={confidence} />);
    expect(screen.getByText(text)).toBeInTheDocument();
    const fill = screen.getByTestId('confidence-fill');
    expect(fill.style.background).toBe(rgb(color));
    expect(fill.style.width).toBe(text);
    expect(screen.getByTitle('Distiller confidence')).toBeInTheDocument();
  });

  it('draws 0% instead of NaN when the confidence is missing', () => {
    render(<ConfidenceMeter confidence={undefined} />);
    expect(screen.getByText('0%')).toBeInTheDocument();
  });
});

describe('PersonAvatar', () => {
  it('shows the initials in the person’s colour, sized from the given size, with name · role', () => {
    const person = { name: 'Rae Okafor', initials: 'RO', role: 'Founder', color: '#613833' };
    render(<PersonAvatar person={person} size={50} />);
    const avatar = screen.getByTitle('Rae Okafor · Founder');
    expect(avatar).toHaveTextContent('RO');
    expect(avatar.style.width).toBe('50px');
    expect(avatar.style.fontSize).toBe('18px');
    expect(avatar.style.background).toBe(rgb('#613833'));
  });
});

describe('records with missing or malformed fields still draw', () => {
  it('an avatar without initials or colour takes them from the name, in grey', () => {
    render(<PersonAvatar person={{ name: 'ada park', role: '' } as never} />);
    const avatar = screen.getByTitle('ada park');
    expect(avatar).toHaveTextContent('AP');
    expect(avatar.style.background).toBe(rgb('#8f8f8f'));
  });

  it('a citation with fields of the wrong type shows what it can', () => {
    const { container } = render(<SourceChip citation={{ provider: { id: 1 }, sourceLabel: 5, quote: null } as never} />);
    expect(screen.getByText('· source')).toBeInTheDocument();
    expect(container.firstElementChild).not.toHaveAttribute('title');
  });

  it.each([[undefined], [''], [42]])('a kind of %j draws no chip', (kind) => {
    const { container } = render(<KindChip kind={kind as never} />);
    expect(container).toBeEmptyDOMElement();
  });

  it.each([
    ['0.91', '91%', '#9ea64c'],
    ['high', '0%', '#d76b6b'],
  ])('a confidence sent as the text %j shows %s', (confidence, text, color) => {
    render(<ConfidenceMeter confidence={confidence} />);
    expect(screen.getByText(text)).toBeInTheDocument();
    expect(screen.getByTestId('confidence-fill').style.background).toBe(rgb(color));
  });
});
