import type { DemoPerson } from '../../api/types';
import { DEAL_DESK_ID, ENGINEERING_ID, FOUNDER_ID, SUPPORT_LEAD_ID, demoPerson } from './people';

// What the Ask screen says in demo mode: suggested questions, the canned
// answers (first matching pattern wins) and who a question nobody can answer
// would be routed to.

export const DEMO_SUGGESTIONS: readonly string[] = [
  'How do we handle enterprise discounts?',
  'Have we done Shopify migrations before?',
  'When do we deploy?',
  'What is our refund policy?',
];

export interface CannedAnswer {
  /** Matched case-insensitively anywhere in the question. */
  pattern: RegExp;
  answer: string;
  memoryIds: readonly string[];
}

export const CANNED_ANSWERS: readonly CannedAnswer[] = [
  {
    pattern: /discount|enterprise.*price|pricing.*enterprise/i,
    answer:
      'Enterprise discounts cap at 20% without VP approval. Above that, the deal desk owns the exception, and every grant is logged as a precedent.',
    memoryIds: ['m-discount'],
  },
  {
    pattern: /refund|credit/i,
    answer:
      'Refunds over $500 need a signed renewal first. Below that, support can approve directly under the standard policy.',
    memoryIds: ['m-refund'],
  },
  {
    pattern: /deploy|release|ship.*friday|friday/i,
    answer:
      'Deploys ship on Thursdays, never Fridays. Friday is reserved for watching dashboards, not fighting fires.',
    memoryIds: ['m-deploy'],
  },
  {
    pattern: /staging/i,
    answer:
      'Staging is owned by the platform team, so access requests go to them, not to infra. (This memory is still in review.)',
    memoryIds: ['d-staging'],
  },
  {
    pattern: /shopify|migration|replatform/i,
    answer:
      'Yes, twice: we moved Larkspur Home’s 8,000 products to Shopify in 10 weeks with no downtime, and built Tidewater Apparel a Shopify Plus store with a wholesale portal in 14 weeks. Both are approved case studies.',
    memoryIds: ['m-shopify-a', 'm-shopify-b'],
  },
  {
    pattern: /sla|response time|sev/i,
    answer: 'The enterprise SLA commits to a first response within 4 business hours for Sev-1 issues.',
    memoryIds: ['m-sla'],
  },
  {
    pattern: /logo/i,
    answer:
      'Enterprise contracts never grant logo rights by default. Logo usage needs a separate marketing addendum signed by both sides.',
    memoryIds: ['m-logo-rights'],
  },
  {
    pattern: /kickoff|onboard.*client|new client/i,
    answer: 'New client kickoffs happen within 5 business days of signature. Exceptions need CS sign-off.',
    memoryIds: ['m-onboarding'],
  },
  {
    pattern: /bid|proposal/i,
    answer:
      'Proposals follow the migration template: scope, phased timeline, the two most similar case studies, fixed-fee pricing, risk register. A human reviews before anything is sent.',
    memoryIds: ['m-proposal-template', 'm-bid-skill'],
  },
];

export function findCannedAnswer(question: string): CannedAnswer | undefined {
  return CANNED_ANSWERS.find((row) => row.pattern.test(question));
}

/** Who a question is routed to in demo mode: first matching rule, else the Founder. */
export const DEMO_ROUTING_RULES: readonly { pattern: RegExp; personId: string }[] = [
  { pattern: /price|discount|contract|legal|deal/i, personId: DEAL_DESK_ID },
  { pattern: /support|customer|refund|ticket/i, personId: SUPPORT_LEAD_ID },
  { pattern: /deploy|infra|code|bug|staging/i, personId: ENGINEERING_ID },
];

export const DEMO_ROUTING_FALLBACK_ID = FOUNDER_ID;

export function routeDemoQuestion(question: string): DemoPerson {
  const rule = DEMO_ROUTING_RULES.find((r) => r.pattern.test(question));
  const person = demoPerson(rule?.personId ?? DEMO_ROUTING_FALLBACK_ID);
  if (!person) throw new Error('Demo routing names a person missing from the demo people');
  return person;
}
