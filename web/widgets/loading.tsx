import type { CSSProperties } from 'react';
import './widgets.css';

/** A turning ring: a faint full circle with a quarter arc on top. */
export function Spinner({ size = 20, label = 'Loading' }: { size?: number; label?: string }) {
  return (
    <svg
      className="zw-spinner spin"
      width={size}
      height={size}
      viewBox="0 0 20 20"
      fill="none"
      role="status"
      aria-label={label}
    >
      <circle cx="10" cy="10" r="8" stroke="currentColor" strokeOpacity="0.15" strokeWidth="2" />
      <path d="M10 2a8 8 0 0 1 8 8" stroke="currentColor" strokeWidth="2" strokeLinecap="round" />
    </svg>
  );
}

/** One grey placeholder block with the sliding skeleton sheen. */
export function SkeletonBar({
  width = '100%',
  height = 12,
  className,
  style,
}: {
  width?: number | string;
  height?: number | string;
  className?: string;
  style?: CSSProperties;
}) {
  return (
    <span
      className={`zw-skeleton skeleton${className ? ` ${className}` : ''}`}
      aria-hidden="true"
      style={{ width, height, ...style }}
    />
  );
}

/** Card-shaped rows standing in for a list while its first page loads. */
export function ListSkeleton({ rows = 4 }: { rows?: number }) {
  return (
    <div className="zw-list-skeleton" role="status" aria-label="Loading" aria-busy="true">
      {Array.from({ length: Math.max(0, rows) }, (_, i) => (
        <div className="zw-skeleton-card" key={i} data-testid="skeleton-row">
          <div className="zw-skeleton-line">
            <SkeletonBar width="40%" height={14} />
            <SkeletonBar width={56} height={18} className="zw-skeleton-pill" />
          </div>
          <SkeletonBar width="75%" height={12} />
          <div className="zw-skeleton-line">
            <SkeletonBar width={64} height={18} className="zw-skeleton-pill" />
            <SkeletonBar width={48} height={18} className="zw-skeleton-pill" />
            <SkeletonBar width={80} height={18} className="zw-skeleton-pill" />
          </div>
        </div>
      ))}
    </div>
  );
}

/** White panels standing in for settings-style cards while they load. */
export function PanelSkeleton({ panels = 3 }: { panels?: number }) {
  return (
    <div className="zw-list-skeleton" role="status" aria-label="Loading" aria-busy="true">
      {Array.from({ length: Math.max(0, panels) }, (_, i) => (
        <div className="zw-skeleton-card zw-skeleton-panel" key={i} data-testid="skeleton-panel">
          <SkeletonBar width={96} height={14} />
          <SkeletonBar width="33%" height={12} />
          <SkeletonBar width="67%" height={12} />
        </div>
      ))}
    </div>
  );
}
