import type { NotificationRecord } from '../api/types';
import { localId } from './localId';

/** A fresh, unread notification; the caller puts it at the front of the list. */
export function makeNotification(text: string, now: number = Date.now()): NotificationRecord {
  return { id: localId(now), text, at: now, read: false };
}
