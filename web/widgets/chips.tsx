import { demoPerson } from '../store/demo/people';
import { kindColor, providerStyle } from './providerStyles';
import './widgets.css';

/**
 * Owner of a memory. A demo person found by id wins over the stored name, so
 * the demo reads the same everywhere; an unknown id still shows the name the
 * service sent; with neither, the chip asks for an owner.
 */
export function OwnerChip({ ownerId, ownerName }: { ownerId?: string | null; ownerName?: string | null }) {
  const person = demoPerson(typeof ownerId === 'string' ? ownerId : null);
  const name = typeof ownerName === 'string' ? ownerName.trim() : '';
  if (person) {
    return (
      <span className="zw-chip">
        <span className="zw-dot" style={{ background: person.color }} aria-hidden="true" />
        {person.name}
      </span>
    );
  }
  if (name) {
    return (
      <span className="zw-chip">
        <span className="zw-dot" style={{ background: 'var(--brand-olive)' }} aria-hidden="true" />
        {name}
      </span>
    );
  }
  return <span className="zw-chip zw-chip--unowned">Needs an owner</span>;
}

export interface ChipCitation {
  provider?: string | null;
  sourceLabel?: string | null;
  quote?: string | null;
}

/** Where a memory came from: a square in the provider's colour, the source, and the provider's label. */
export function SourceChip({ citation }: { citation: ChipCitation | null | undefined }) {
  // Citations come from the service as sent; only text fields are shown as text.
  const style = providerStyle(citation?.provider);
  const label = typeof citation?.sourceLabel === 'string' ? citation.sourceLabel : '';
  const quote = typeof citation?.quote === 'string' ? citation.quote : '';
  return (
    <span className="zw-chip zw-chip--small" title={quote ? `"${quote}"` : undefined}>
      <span className="zw-square" style={{ background: style.color }} aria-hidden="true" />
      {label ? <span className="zw-chip__label">{label}</span> : null}
      <span className="zw-tertiary">· {style.label}</span>
    </span>
  );
}

/** A memory's kind in capitals, tinted with the kind's colour. */
export function KindChip({ kind }: { kind: string | null | undefined }) {
  // A record without a kind shows no chip rather than an empty tinted box.
  if (typeof kind !== 'string' || kind.trim() === '') return null;
  const color = kindColor(kind);
  return (
    <span className="zw-kind" style={{ color, background: `${color}18` }}>
      {kind}
    </span>
  );
}
