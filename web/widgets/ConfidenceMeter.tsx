import './widgets.css';

export function confidenceColor(confidence: number): string {
  if (confidence >= 0.8) return '#9ea64c';
  if (confidence >= 0.6) return '#b08e3f';
  return '#d76b6b';
}

/** The distiller's confidence as a short bar and a percentage. */
export function ConfidenceMeter({ confidence }: { confidence: number | null | undefined }) {
  // A record without a confidence reads as 0 % rather than "NaN%".
  const value = typeof confidence === 'number' && Number.isFinite(confidence) ? confidence : 0;
  const percent = Math.round(value * 100);
  const color = confidenceColor(value);
  return (
    <span className="zw-meter" title="Distiller confidence">
      <span className="zw-meter__track">
        <span
          className="zw-meter__fill"
          data-testid="confidence-fill"
          style={{ width: `${Math.min(100, Math.max(0, percent))}%`, background: color }}
        />
      </span>
      <span className="zw-meter__value">{percent}%</span>
    </span>
  );
}
