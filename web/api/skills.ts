// Skills: playbooks in markdown with their own review cycle.
import { objectField, recordList, shaped } from './answers';
import { apiRequest, EMPTY_BODY } from './client';
import { query, segment } from './path';
import type { Skill, SkillAction, SkillFields, SkillPage } from './types';

const SKILL_ACTIONS: readonly SkillAction[] = ['approve', 'archive', 'restore'];

/** A skill whose drawn fields are safe to use; `body` is left as sent (the list need not carry it). */
function shapedSkill(skill: Skill): Skill {
  return shaped(skill, { texts: ['name', 'description', 'status'], counts: ['pulls'], textLists: ['tags'] });
}

/** At most 100 skills; `q` only when a search text is given. */
export async function fetchSkills(search?: string): Promise<Skill[]> {
  const answer = await apiRequest<unknown>(`/api/skills${query({ limit: 100, q: search || undefined })}`);
  return recordList<Skill>(answer, 'skills').map(shapedSkill);
}

/** The whole paged answer, handed on unchanged. */
export function fetchSkillPage(page = 1, limit = 50, search?: string): Promise<SkillPage> {
  return apiRequest<SkillPage>(`/api/skills${query({ page, limit, q: search || undefined })}`);
}

export async function apiGetSkill(id: string): Promise<Skill> {
  return shapedSkill(objectField<Skill>(await apiRequest<unknown>(`/api/skills/${segment(id)}`), 'skill'));
}

function skillBody(fields: SkillFields): string {
  return JSON.stringify({ name: fields.name, description: fields.description, body: fields.body, tags: fields.tags });
}

// The writes hand back the service's record when it sends one; a write that
// succeeded without it is still a success (the screen reads the list again).
type SkillAnswer = { skill?: Skill } | null;

export async function apiCreateSkill(fields: SkillFields): Promise<Skill | undefined> {
  const answer = await apiRequest<SkillAnswer>('/api/skills', { method: 'POST', body: skillBody(fields) });
  return answer?.skill;
}

export async function apiUpdateSkill(id: string, fields: SkillFields): Promise<Skill | undefined> {
  const answer = await apiRequest<SkillAnswer>(`/api/skills/${segment(id)}`, { method: 'PATCH', body: skillBody(fields) });
  return answer?.skill;
}

export async function apiSkillAction(id: string, action: SkillAction): Promise<Skill | undefined> {
  if (!SKILL_ACTIONS.includes(action)) throw new Error(`Unknown skill action: ${String(action)}`);
  const path = `/api/skills/${segment(id)}/${action}`;
  const answer = await apiRequest<SkillAnswer>(path, { method: 'POST', body: EMPTY_BODY });
  return answer?.skill;
}

export async function apiDeleteSkill(id: string): Promise<void> {
  await apiRequest(`/api/skills/${segment(id)}`, { method: 'DELETE' });
}
