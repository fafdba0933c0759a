// The request module: every call the web client makes to the service.
export { apiRequest, refreshAccessToken, UNAUTHORIZED_EVENT, EMPTY_BODY } from './client';
export type { RequestOptions } from './client';
export { ApiError } from './errors';
export { getToken, setToken, TOKEN_KEY } from './token';
export { apiUploadFiles, apiUploadFile } from './upload';
export {
  apiValidateInvite,
  apiSignup,
  apiLogin,
  apiMe,
  apiOnboarded,
  apiForgot,
  apiReset,
  apiChangePassword,
  apiLogout,
  apiHealth,
} from './auth';
export {
  apiGetOrg,
  apiRenameOrg,
  apiInviteTeammate,
  apiRevokeTeamInvite,
  apiSetMemberRole,
  apiSetMemberCustomRole,
  apiRemoveMember,
  apiCreateRole,
  apiUpdateRole,
  apiDeleteRole,
} from './org';
export {
  fetchMemories,
  fetchMemoryPage,
  fetchMemoryStats,
  apiApprove,
  apiReject,
  apiBulkMemories,
  apiEdit,
  apiAddMemory,
  apiRestore,
  apiVerifyMemory,
  apiDeleteMemory,
  apiIngest,
  normaliseMemory,
} from './memories';
export {
  fetchConnectors,
  apiAddUrlConnector,
  apiAddNotionConnector,
  apiAddConfluenceConnector,
  apiAddGithubConnector,
  apiAddJiraConnector,
  apiAddLinearConnector,
  apiAddSharePointConnector,
  apiSharePointStatus,
  apiDriveStatus,
  apiDriveStart,
  apiSyncConnector,
  apiRemoveConnector,
} from './connectors';
export {
  fetchSkills,
  fetchSkillPage,
  apiGetSkill,
  apiCreateSkill,
  apiUpdateSkill,
  apiSkillAction,
  apiDeleteSkill,
} from './skills';
export {
  apiAsk,
  fetchAskSuggestions,
  fetchQuestions,
  apiRouteQuestion,
  apiAnswerQuestion,
  apiDismissQuestion,
} from './ask';
export {
  fetchFeeds,
  apiCreateFeed,
  apiUpdateFeed,
  apiDeleteFeed,
  mcpConfig,
  mcpConfigText,
  demoFeedMcpConfig,
  AGENT_KEY_PREFIX,
  PLACEHOLDER_AGENT_TOKEN,
} from './feeds';
export { fetchAgents, apiCreateAgent, apiRevokeAgent, scopeLabel, toAgentKey, ALL_MEMORY_SCOPE } from './agents';
export { fetchPullPage, toPull } from './pulls';
export { fetchClients, apiCreateClient, apiUpdateClient, apiDeleteClient } from './clients';
export {
  fetchRooms,
  apiCreateRoom,
  fetchRoom,
  apiPostRoom,
  apiDraftInRoom,
  apiPromoteRoomMsg,
  apiExportRoomDoc,
} from './rooms';
export {
  API_BASE,
  OPERATOR_BASE,
  PRODUCT_SITE_URL,
  EARLY_ACCESS_URL,
  SEARCH_HOME_URL,
  MODEL_CONSOLE_URL,
} from './config';
export type * from './types';
