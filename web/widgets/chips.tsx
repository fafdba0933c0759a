import { demoPerson } from '../store/demo/people';
import { kindColor, providerStyle } from './providerStyles';
import './widgets.css';

/**
 * Owner of a memory. A demo person found by id wins over the stored name, so
 * the demo reads the same everywhere; an unknown id still shows the name the
 * service sent; with neither, the chip asks for an owner.
 */
export function OwnerChip({ ownerId, ownerName }: { ownerId?: string | null; ownerName?: string | null }) {
  const person = demoPerson(ownerId);
  if (person) {
    return (
      <span className="zw-chip">
        <span className="zw-dot" style={{ background: person.color }} aria-hidden="true" />
        {person.name}
      </span>
    );
  }
  if (ownerName) {
    return (
      <span className="zw-chip">
        <span className="zw-dot" style={{ background: 'var(--brand-olive)' }} aria-hidden="true" />
        {ownerName}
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
export function SourceChip({ citation }: { citation: ChipCitation }) {
  const style = providerStyle(citation.provider);
  return (
    <span className="zw-chip zw-chip--small" title={citation.quote ? `"${citation.quote}"` : undefined}>
      <span className="zw-square" style={{ background: style.color }} aria-hidden="true" />
      {citation.sourceLabel ? <span className="zw-chip__label">{citation.sourceLabel}</span> : null}
      <span className="zw-tertiary">· {style.label}</span>
    </span>
  );
}

/** A memory's kind in capitals, tinted with the kind's colour. */
export function KindChip({ kind }: { kind: string }) {
  const color = kindColor(kind);
  return (
    <span className="zw-kind" style={{ color, background: `${color}18` }}>
      {kind}
    </span>
  );
}
