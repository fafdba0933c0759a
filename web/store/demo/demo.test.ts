import { describe, expect, it } from 'vitest';
import {
  CANNED_ANSWERS,
  DEMO_AGENT_KEYS,
  DEMO_FEEDS,
  DEMO_MEMORIES,
  DEMO_PEOPLE,
  DEMO_PULL_TEMPLATES,
  DEMO_PULLS,
  DEMO_ROUTING_RULES,
  DEMO_SCOPE_MAP,
  DEMO_SOURCES,
  demoAnswerFor,
  findCannedAnswer,
  routeDemoQuestion,
  scopeCovers,
} from './index';

const memoryIds = new Set(DEMO_MEMORIES.map((m) => m.id));
const personIds = new Set(DEMO_PEOPLE.map((p) => p.id));
const feedIds = new Set(DEMO_FEEDS.map((f) => f.id));
const keyIds = new Set(DEMO_AGENT_KEYS.map((k) => k.id));
const sourceProviders = new Set(DEMO_SOURCES.map((s) => s.provider));
const slackChannels = new Set(DEMO_SOURCES.find((s) => s.provider === 'slack')?.scopes);
const driveFolders = DEMO_SOURCES.find((s) => s.provider === 'gdrive')?.scopes ?? [];

describe('demo dataset', () => {
  it('refers only to records that exist', () => {
    for (const memory of DEMO_MEMORIES) {
      if (memory.ownerId !== null) expect(personIds, memory.id).toContain(memory.ownerId);
      expect(memory.ownerName ?? null, memory.id).toBe(DEMO_PEOPLE.find((p) => p.id === memory.ownerId)?.name ?? null);
      for (const citation of memory.citations) {
        expect(sourceProviders, memory.id).toContain(citation.provider);
        if (citation.provider === 'slack') expect(slackChannels, memory.id).toContain(citation.sourceLabel);
        if (citation.provider === 'gdrive') {
          expect(driveFolders.some((folder) => citation.sourceLabel.startsWith(folder)), citation.sourceLabel).toBe(true);
        }
      }
    }
    for (const feed of DEMO_FEEDS) {
      expect(Object.keys(DEMO_SCOPE_MAP), feed.id).toContain(feed.scopeLabel);
      for (const id of feed.agentIds) expect(keyIds, feed.id).toContain(id);
    }
    for (const key of DEMO_AGENT_KEYS) expect(Object.keys(DEMO_SCOPE_MAP), key.id).toContain(key.scopes);
    for (const pull of [...DEMO_PULLS, ...DEMO_PULL_TEMPLATES]) {
      expect(memoryIds, pull.query).toContain(pull.memoryId);
      expect(feedIds, pull.query).toContain(pull.feedId);
      expect(DEMO_AGENT_KEYS.map((k) => k.name), pull.query).toContain(pull.agent);
    }
    for (const row of CANNED_ANSWERS) for (const id of row.memoryIds) expect(memoryIds).toContain(id);
    for (const rule of DEMO_ROUTING_RULES) expect(personIds).toContain(rule.personId);
  });

  it('has the counts the review screens promise', () => {
    expect(DEMO_MEMORIES.filter((m) => m.status === 'approved')).toHaveLength(10);
    const drafts = DEMO_MEMORIES.filter((m) => m.status === 'draft');
    expect(drafts).toHaveLength(6);
    expect(drafts.filter((m) => m.confidence >= 0.75)).toHaveLength(5);
    expect(DEMO_MEMORIES.filter((m) => m.status === 'approved').every((m) => m.ownerId)).toBe(true);
    expect(drafts.every((m) => m.ownerId === null)).toBe(true);
  });

  it('lets each demo feed reach memories through its scope', () => {
    for (const feed of DEMO_FEEDS) {
      const inScope = DEMO_MEMORIES.filter((m) => m.status === 'approved' && scopeCovers(feed.scopeLabel, m.tags));
      expect(inScope.length, feed.id).toBeGreaterThan(0);
    }
    expect(scopeCovers('no such label', ['finance'])).toBe(true);
    expect(scopeCovers('public · read', ['legal'])).toBe(false);
  });

  it.each([
    ['Do we have a Slack policy?', ['m-sla']],
    ['Several tickets are open', ['m-sla']],
    ['Can I ship on Friday?', ['m-deploy']],
    ['Who owns staging?', ['d-staging']],
    ['Any replatform work?', ['m-shopify-a', 'm-shopify-b']],
    ['What about office plants?', undefined],
  ])('answers %j with the canned row citing %j', (question, ids) => {
    expect(findCannedAnswer(question)?.memoryIds).toEqual(ids);
  });

  it.each([
    ['Can we change the contract?', 'Deal Desk'],
    ['A customer wants a refund', 'Support Lead'],
    ['Found a bug in staging', 'Engineering'],
    ['What about office plants?', 'Founder'],
  ])('routes %j to the %s person', (question, role) => {
    expect(routeDemoQuestion(question).role).toBe(role);
  });

  it('answers routed questions by the demo answer rule', () => {
    expect(demoAnswerFor('The SOC 2 questionnaire')).toMatch(/^We answer questionnaires/);
    expect(demoAnswerFor('Parking at the office')).toMatch(/^Handled case by case/);
  });
});
