import './widgets.css';

export function confidenceColor(confidence: number): string {
  if (confidence >= 0.8) return '#9ea64c';
  if (confidence >= 0.6) return '#b08e3f';
  return '#d76b6b';
}

/** A confidence as a number; a numeric text is read as its number, anything else as 0. */
function confidenceValue(confidence: unknown): number {
  const value =
    typeof confidence === 'number' ? confidence : typeof confidence === 'string' && confidence.trim() !== '' ? Number(confidence) : NaN;
  return Number.isFinite(value) ? value : 0;
}

/** The distiller's confidence as a short bar and a percentage. */
export function ConfidenceMeter({ confidence }: { confidence: number | string | null | undefined }) {
  // A record without a confidence reads as 0 % rather than "NaN%".
  const value = confidenceValue(confidence);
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
