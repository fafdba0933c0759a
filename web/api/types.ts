// Records the web client exchanges with the company-knowledge service, and the
// demo records that stand in for them. Field names are the service's own.

// ── People and sign-in ─────────────────────────────────────────────────────

export type OrgRole = 'owner' | 'admin' | 'member';

/** The signed-in person, as the sign-in operations and GET /api/auth/me return them. */
export interface User {
  id: string;
  email: string;
  /** May be empty. */
  displayName: string;
  org?: { name: string } | null;
  /** "owner", "admin" or "member"; kept as text since the service may add roles. */
  orgRole: OrgRole | string;
  /** Capability keys granted on top of the organisation role, e.g. "memory.govern". */
  capabilities: string[];
  onboarded?: boolean;
}

export type InviteMode = 'new-org' | 'join';

export interface InviteCheck {
  valid: boolean;
  email?: string;
  mode?: InviteMode;
  orgName?: string;
}

export interface SignupInput {
  inviteToken?: string;
  password: string;
  name?: string;
  orgName?: string;
}

// ── Organisation ───────────────────────────────────────────────────────────

export interface Member {
  id: string;
  /** May be empty. */
  name: string;
  email: string;
  orgRole: OrgRole | string;
  /** Id of the assigned custom role, or empty. */
  customRoleId?: string | null;
}

export interface TeamInvite {
  id: string;
  email: string;
  orgRole: OrgRole | string;
  /** Single-use sign-up link; may be absent. */
  link?: string;
}

export interface CustomRole {
  id: string;
  name: string;
  description: string;
  capabilities: string[];
}

/** Body of a role create or update. */
export interface RoleInput {
  name: string;
  description: string;
  capabilities: string[];
}

/** GET /api/org. */
export interface OrgRecord {
  org: { name: string };
  yourRole: OrgRole | string;
  members: Member[];
  invites: TeamInvite[];
  /** May be absent: counts as empty. */
  roles?: CustomRole[];
  allCapabilities: string[];
}

// ── Paging ─────────────────────────────────────────────────────────────────

/** The paging block the service returns beside a page of records. */
export interface PageMeta {
  total: number;
  page: number;
  limit: number;
  pages: number;
  hasMore: boolean;
}

// ── Memory ─────────────────────────────────────────────────────────────────

export type MemoryKind = 'fact' | 'entity' | 'decision' | 'process' | 'template' | 'skill';
export type MemoryStatus = 'draft' | 'approved' | 'rejected';

export interface Citation {
  sourceLabel: string;
  /** "slack", "gdrive", "notion", "gmail", "drive", "paste", "manual", "upload" or any other word. */
  provider: string;
  quote: string;
}

export interface Memory {
  id: string;
  kind: MemoryKind | string;
  statement: string;
  /** One sentence of context; never an empty string once loaded. */
  detail?: string;
  citations: Citation[];
  ownerId: string | null;
  ownerName?: string | null;
  status: MemoryStatus | string;
  /** 0 to 1. */
  confidence: number;
  tags: string[];
  /** Demo and locally made records: YYYY-MM-DD (UTC). */
  createdAt: string;
  clientId?: string | null;
  clientName?: string | null;
  approvedByName?: string;
  verifiedByName?: string;
  verifyDue?: boolean;
}

export interface MemoryPage {
  memories: Memory[];
  meta: PageMeta;
}

export interface MemoryStats {
  approved: number;
  draft: number;
  rejected: number;
}

/** What the add-memory form hands over, and what live mode sends as the new memory. */
export interface MemoryInput {
  statement: string;
  detail?: string;
  kind?: 'fact' | 'entity' | 'decision' | 'process';
  tags?: string[];
  ownerId?: string | null;
  ownerName?: string | null;
  clientId?: string | null;
  clientName?: string | null;
  citations?: Citation[];
}

/** The two kinds of memory edit the client sends. */
export type MemoryPatch = { statement: string } | { ownerId: string | null; ownerName: string | null };

export type BulkAction = 'approve' | 'reject';

export interface IngestResult {
  /** The drafts made; only the length is used. */
  created: Memory[];
  /** A word naming the distiller. */
  engine: string;
}

// ── Connectors and sources ─────────────────────────────────────────────────

export interface Connector {
  id: string;
  provider: string;
  label: string;
  status: string;
  lastError?: string;
  itemsSynced: number;
  lastSyncAt?: string;
}

export interface ConnectorAddResult {
  created: number;
  /** Present only when the connector was made but its first sync failed. */
  syncError?: string;
}

export interface ConnectorSyncResult {
  created: number;
}

export interface UploadFileResult {
  filename: string;
  error?: string;
}

export interface UploadResult {
  created: number;
  files: UploadFileResult[];
}

/** The client record an upload is walled to. */
export interface UploadClient {
  id: string;
  name: string;
}

/** One entry of the store's demo `sources`. */
export interface DemoSource {
  provider: string;
  status: 'connected' | 'disconnected';
  scopes: string[];
  itemsSynced: number;
  syncTarget: number;
  /** YYYY-MM-DD, or null before the first sync. */
  lastSync: string | null;
}

// ── Skills ─────────────────────────────────────────────────────────────────

export type SkillStatus = 'draft' | 'approved' | 'archived';
export type SkillAction = 'approve' | 'archive' | 'restore';

export interface Skill {
  id: string;
  name: string;
  description: string;
  tags: string[];
  /** Markdown; carried by the single-skill read, not necessarily by the list. */
  body?: string;
  status: SkillStatus | string;
  ownerId: string;
  ownerName?: string;
  approvedByName?: string;
  pulls: number;
  updatedAt: string;
}

/** Fields sent when a skill is created or updated. */
export interface SkillFields {
  name: string;
  description: string;
  body: string;
  tags: string[];
}

/** The paged skill list, handed on as the service sends it. */
export interface SkillPage extends Partial<PageMeta> {
  skills: Skill[];
  [extra: string]: unknown;
}

// ── Asking ─────────────────────────────────────────────────────────────────

export type MessageRole = 'user' | 'zarn' | 'gap' | 'system';

export interface Message {
  id: string;
  role: MessageRole | string;
  text: string;
  at: number;
  memoryIds?: string[];
  routedToId?: string;
  routed?: boolean;
  questionId?: string;
}

export interface Conversation {
  id: string;
  title: string;
  messages: Message[];
  createdAt: number;
  updatedAt: number;
}

export interface AskAnswer {
  answer: string;
  /** Only each `id` is used. */
  memories: Pick<Memory, 'id'>[];
}

export interface AskSuggestions {
  suggestions: string[];
  empty: boolean;
}

export interface Question {
  id: string;
  question: string;
  askedByName: string;
  routedToName: string;
  status: string;
  answerText: string;
  memoryId?: string;
}

// ── Feeds, agent keys, pulls ───────────────────────────────────────────────

export interface Feed {
  id: string;
  name: string;
  description: string;
  accent: string;
  /** Empty: the whole approved brain. */
  scopeTags: string[];
  includeSkills: boolean;
  clientId: string | null;
  memories: number;
  agents: number;
  pulls: number;
}

export interface FeedListPage {
  feeds: Feed[];
  availableTags: string[];
  total: number;
  page: number;
  hasMore: boolean;
}

/** Create and update send all five fields. */
export interface FeedWriteBody {
  name: string;
  description: string;
  scopeTags: string[];
  includeSkills: boolean;
  clientId: string | null;
}

export interface DemoFeed {
  id: string;
  name: string;
  accent: string;
  description: string;
  /** Key into the demo scope map. */
  scopeLabel: string;
  agentIds: string[];
  /** Path after "/mcp" in the feed's address. */
  endpoint: string;
}

/** An agent key as the client holds it. */
export interface AgentKey {
  id: string;
  name: string;
  keyPreview: string;
  /** Scope label, e.g. "all memory · read". */
  scopes: string;
  /** Relative time as of loading, or "never". */
  lastUsed: string;
  status: 'active' | 'revoked' | string;
  feedId?: string | null;
}

/** An agent as the service sends it. */
export interface ServiceAgent {
  id: string;
  name: string;
  keyPreview: string;
  scopes?: string[] | null;
  lastUsed?: string | null;
  status: string;
  feedId?: string | null;
}

/** A pull as the client holds it (newest first in the store). */
export interface Pull {
  id: string;
  agent: string;
  tool: string;
  query: string;
  served: number;
  /** Relative time text as of loading. */
  at: string;
  memoryId?: string;
  feedId?: string;
  feedName?: string;
}

/** A pull as the service sends it. */
export interface ServicePull {
  id: string;
  agent: string;
  tool: string;
  query: string;
  served: number;
  at: string;
  memoryIds?: string[] | null;
  feedId?: string | null;
  feedName?: string | null;
}

export interface PullPage {
  pulls: Pull[];
  meta: PageMeta;
}

/** A demo pull template: the simulation adds id, `served` and `at`. */
export type PullTemplate = Pick<Pull, 'agent' | 'tool' | 'query' | 'memoryId' | 'feedId'>;

// ── Clients and rooms ──────────────────────────────────────────────────────

export interface Client {
  id: string;
  name: string;
  engagement: string;
  description: string;
  accent: string;
  memories: number;
  skills: number;
}

export interface ClientWriteBody {
  name: string;
  engagement: string;
  description: string;
}

export interface RoomSummary {
  id: string;
  name: string;
  accent: string;
  /** "client", or a project room for any other value. */
  kind: string;
  subtitle: string;
  messages: number;
  lastAt?: string;
}

export interface Room {
  id: string;
  kind: string;
  name: string;
  subtitle: string;
  accent: string;
  clientId?: string;
}

export interface RoomMessage {
  id: string;
  role: string;
  text: string;
  authorName: string;
  savedMemoryId?: string;
  memoryIds?: string[];
}

/**
 * GET /api/rooms/{id}. The service may answer a client id with `client` alone;
 * `fetchRoom` then builds `room` from it, so the view always holds a room.
 */
export interface RoomView {
  room: Room;
  client?: { id: string; name: string; engagement: string; accent: string };
  messages: RoomMessage[];
  active: string[];
}

export interface RoomDraftAnswer {
  text: string;
}

// ── Store-side records ─────────────────────────────────────────────────────

export interface NotificationRecord {
  id: string;
  text: string;
  /** Milliseconds since the epoch. */
  at: number;
  read: boolean;
}

export interface DemoPerson {
  id: string;
  name: string;
  initials: string;
  role: 'Deal Desk' | 'Support Lead' | 'Engineering' | 'Founder';
  color: string;
}
