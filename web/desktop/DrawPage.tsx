// Content of the transparent, click-through screen overlay: draws the shapes
// the shell broadcasts with "annotate" over the person's real screen.
import { useMemo } from 'react';
import { layoutShapes } from './shapes';
import { ShapeFigure, SOFT_SHADOW_ID } from './ShapeFigure';
import { useAnnotateShapes } from './useAnnotateShapes';
import { useUnpaintedDocument } from './unpaintedDocument';
import './DrawPage.css';

export default function DrawPage() {
  useUnpaintedDocument();
  const payload = useAnnotateShapes();
  const shapes = useMemo(() => layoutShapes(payload), [payload]);

  return (
    <svg className="draw-canvas" width="100%" height="100%" aria-hidden="true">
      <defs>
        <filter id={SOFT_SHADOW_ID} x="-30%" y="-30%" width="160%" height="160%">
          <feDropShadow dx={0} dy={2} stdDeviation={3} floodOpacity={0.35} />
        </filter>
      </defs>
      {shapes.map((shape, index) => (
        // Later shapes are drawn over earlier ones; the list is replaced whole,
        // so the position is a stable key.
        <ShapeFigure key={index} shape={shape} />
      ))}
    </svg>
  );
}
