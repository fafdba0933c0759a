import type { CaptionPill, LaidOutShape } from './shapes';
import { PILL_HEIGHT, PILL_RADIUS } from './shapes';

const CAPTION_FONT = 'ui-sans-serif, system-ui, -apple-system, sans-serif';
export const SOFT_SHADOW_ID = 'soft';

function Caption({ pill }: { pill: CaptionPill }) {
  return (
    <g className="caption-pill">
      <rect x={pill.x} y={pill.y} width={pill.width} height={PILL_HEIGHT} rx={PILL_RADIUS} fill={pill.color} />
      <text
        x={pill.textX}
        y={pill.textY}
        textAnchor="middle"
        fontSize={13}
        fontWeight={600}
        fill="#fff"
        fontFamily={CAPTION_FONT}
      >
        {pill.text}
      </text>
    </g>
  );
}

const shadow = `url(#${SOFT_SHADOW_ID})`;

export function ShapeFigure({ shape }: { shape: LaidOutShape }) {
  switch (shape.kind) {
    case 'box':
      return (
        <g data-kind="box" filter={shadow}>
          <rect
            className="zarn-pulse"
            x={shape.x}
            y={shape.y}
            width={shape.w}
            height={shape.h}
            rx={10}
            fill={shape.fill}
            stroke={shape.stroke}
            strokeWidth={3}
          />
          {shape.caption && <Caption pill={shape.caption} />}
        </g>
      );
    case 'dot':
      return (
        <g data-kind="dot" filter={shadow}>
          <circle className="zarn-pulse" cx={shape.cx} cy={shape.cy} r={10} fill={shape.color} />
        </g>
      );
    case 'label':
      return (
        <g data-kind="label">
          <Caption pill={shape.caption} />
        </g>
      );
    case 'arrow':
      return (
        <g data-kind="arrow" filter={shadow}>
          <line
            x1={shape.tail.x}
            y1={shape.tail.y}
            x2={shape.tip.x}
            y2={shape.tip.y}
            stroke={shape.color}
            strokeWidth={3.5}
            strokeLinecap="round"
          />
          <polygon points={shape.head} fill={shape.color} />
          <circle
            className="zarn-pulse"
            cx={shape.tip.x}
            cy={shape.tip.y}
            r={7}
            fill="none"
            stroke={shape.color}
            strokeWidth={2.5}
          />
          {shape.caption && <Caption pill={shape.caption} />}
        </g>
      );
  }
}
