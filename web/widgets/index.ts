export { PlusIcon, CheckIcon, CrossIcon, UndoIcon, TrashIcon, PencilIcon, SearchIcon, BellIcon } from './icons';
export type { LineIconProps } from './icons';
export { PersonAvatar } from './PersonAvatar';
export type { AvatarPerson } from './PersonAvatar';
export { OwnerChip, SourceChip, KindChip } from './chips';
export type { ChipCitation } from './chips';
export { ConfidenceMeter, confidenceColor } from './ConfidenceMeter';
export { Spinner, SkeletonBar, ListSkeleton, PanelSkeleton } from './loading';
export { confirmDialog, ConfirmDialogHost } from './confirmDialog';
export type { ConfirmRequest } from './confirmDialog';
export { timeAgo } from './timeAgo';
export {
  providerStyles,
  providerStyle,
  connectorProviderStyles,
  citationProviderStyles,
  kindColor,
} from './providerStyles';
export type { ProviderStyle, ProviderTable } from './providerStyles';
