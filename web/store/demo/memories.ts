import type { Memory } from '../../api/types';
import { DEAL_DESK_ID, ENGINEERING_ID, FOUNDER_ID, SUPPORT_LEAD_ID, demoPerson } from './people';

// The demo brain: ten approved memories ("m-…") and six drafts ("d-…") on a
// small consultancy's policies. Slack citations name the channels and Drive
// citations the folders of the demo sources; Notion and Gmail citations come
// from sources that were read before they were disconnected.

function owned(ownerId: string): Pick<Memory, 'ownerId' | 'ownerName'> {
  return { ownerId, ownerName: demoPerson(ownerId)?.name ?? null };
}

const unowned: Pick<Memory, 'ownerId' | 'ownerName'> = { ownerId: null, ownerName: null };
const firmWide: Pick<Memory, 'clientId' | 'clientName'> = { clientId: null, clientName: null };

export const DEMO_MEMORIES: readonly Memory[] = [
  {
    id: 'm-discount',
    kind: 'fact',
    statement: 'Enterprise discounts cap at 20% without VP approval.',
    detail: 'Anything above 20% goes to the deal desk as an exception and is logged as a precedent.',
    citations: [
      {
        sourceLabel: 'Policies/Discount policy',
        provider: 'gdrive',
        quote: 'Discounts on enterprise plans may not exceed 20% unless a VP has approved the exception in writing.',
      },
      {
        sourceLabel: '#deal-desk',
        provider: 'slack',
        quote: 'Reminder: 20% is the ceiling. Anything past that needs VP sign-off before it goes on the order form.',
      },
    ],
    ...owned(DEAL_DESK_ID),
    status: 'approved',
    confidence: 0.97,
    tags: ['pricing'],
    createdAt: '2026-06-02',
    ...firmWide,
  },
  {
    id: 'm-refund',
    kind: 'fact',
    statement: 'Refunds over $500 need a signed renewal before they are issued.',
    citations: [
      {
        sourceLabel: 'Policies/Refund policy',
        provider: 'gdrive',
        quote: 'Refunds above $500 are issued only once the customer has signed their renewal.',
      },
      {
        sourceLabel: '#support',
        provider: 'slack',
        quote: 'Under $500 you can approve the refund yourself; over that, wait for the signed renewal.',
      },
    ],
    ...owned(SUPPORT_LEAD_ID),
    status: 'approved',
    confidence: 0.95,
    tags: ['support'],
    createdAt: '2026-06-04',
    ...firmWide,
  },
  {
    id: 'm-deploy',
    kind: 'fact',
    statement: 'Deploys ship on Thursdays, never on Fridays.',
    citations: [
      {
        sourceLabel: '#eng',
        provider: 'slack',
        quote: 'The release train leaves Thursday afternoon. No production deploys on Fridays, no exceptions.',
      },
    ],
    ...owned(ENGINEERING_ID),
    status: 'approved',
    confidence: 0.93,
    tags: ['engineering'],
    createdAt: '2026-06-05',
    ...firmWide,
  },
  {
    id: 'm-shopify-a',
    kind: 'entity',
    statement: 'Larkspur Home: we migrated their storefront from a legacy platform to Shopify in 10 weeks.',
    detail: 'A catalogue of 8,000 products moved with no downtime; conversion rose 14% in the first quarter.',
    citations: [
      {
        sourceLabel: 'Case studies/Larkspur Home migration',
        provider: 'gdrive',
        quote: 'Ten-week migration of 8,000 products to Shopify, cut over overnight with no downtime.',
      },
    ],
    ...owned(FOUNDER_ID),
    status: 'approved',
    confidence: 0.9,
    tags: ['case-study', 'shopify'],
    createdAt: '2026-06-10',
    ...firmWide,
  },
  {
    id: 'm-shopify-b',
    kind: 'entity',
    statement: 'Tidewater Apparel: we built their Shopify Plus store with a custom wholesale portal.',
    detail: 'Launched in 14 weeks; wholesale orders moved off e-mail and spreadsheets entirely.',
    citations: [
      {
        sourceLabel: 'Case studies/Tidewater Apparel build',
        provider: 'gdrive',
        quote: 'Shopify Plus build with a wholesale portal for trade buyers, delivered in 14 weeks.',
      },
    ],
    ...owned(FOUNDER_ID),
    status: 'approved',
    confidence: 0.9,
    tags: ['case-study', 'shopify'],
    createdAt: '2026-06-11',
    ...firmWide,
  },
  {
    id: 'm-proposal-template',
    kind: 'template',
    statement:
      'Migration proposals follow the standard template: scope, phased timeline, two similar case studies, fixed-fee pricing and a risk register.',
    detail: 'The template lives in Templates/ and a partner reviews every proposal before it is sent.',
    citations: [
      {
        sourceLabel: 'Templates/Migration proposal',
        provider: 'gdrive',
        quote: 'Sections: scope, phased timeline, relevant case studies, fixed-fee pricing, risk register.',
      },
    ],
    ...owned(DEAL_DESK_ID),
    status: 'approved',
    confidence: 0.92,
    tags: ['sales', 'template'],
    createdAt: '2026-06-12',
    ...firmWide,
  },
  {
    id: 'm-sla',
    kind: 'fact',
    statement: 'The enterprise SLA commits to a first response within 4 business hours for Sev-1 issues.',
    citations: [
      {
        sourceLabel: 'Policies/Enterprise SLA',
        provider: 'gdrive',
        quote: 'Severity 1: first response within 4 business hours, around the clock on weekdays.',
      },
    ],
    ...owned(SUPPORT_LEAD_ID),
    status: 'approved',
    confidence: 0.94,
    tags: ['support', 'legal'],
    createdAt: '2026-06-15',
    ...firmWide,
  },
  {
    id: 'm-logo-rights',
    kind: 'fact',
    statement: 'Enterprise contracts never grant logo rights by default.',
    citations: [
      {
        sourceLabel: 'Legal handbook/Contract defaults',
        provider: 'notion',
        quote: 'Use of a customer logo requires a separate marketing addendum signed by both parties.',
      },
    ],
    ...owned(DEAL_DESK_ID),
    status: 'approved',
    confidence: 0.91,
    tags: ['legal'],
    createdAt: '2026-06-18',
    ...firmWide,
  },
  {
    id: 'm-bid-skill',
    kind: 'skill',
    statement:
      'To assemble a project bid, start from the migration template, attach the two closest case studies and price it as a fixed fee.',
    detail: 'A partner reviews the bid and its risk register before anything reaches the client.',
    citations: [
      {
        sourceLabel: 'Templates/How we bid',
        provider: 'gdrive',
        quote: 'Start from the template, attach the two closest case studies, price fixed-fee, get a partner review.',
      },
      {
        sourceLabel: '#sales',
        provider: 'slack',
        quote: 'Bids go out only after a partner has read the risk register.',
      },
    ],
    ...owned(FOUNDER_ID),
    status: 'approved',
    confidence: 0.88,
    tags: ['sales', 'skill'],
    createdAt: '2026-06-20',
    ...firmWide,
  },
  {
    id: 'm-onboarding',
    kind: 'fact',
    statement: 'New client kickoffs happen within 5 business days of signature.',
    citations: [
      {
        sourceLabel: 'Delivery playbook/Kickoff',
        provider: 'notion',
        quote: 'The kickoff is scheduled no later than five business days after the contract is signed.',
      },
    ],
    ...owned(SUPPORT_LEAD_ID),
    status: 'approved',
    confidence: 0.9,
    tags: ['delivery'],
    createdAt: '2026-06-22',
    ...firmWide,
  },
  {
    id: 'd-staging',
    kind: 'fact',
    statement: 'The staging environment is owned by the platform team.',
    citations: [
      {
        sourceLabel: '#eng',
        provider: 'slack',
        quote: 'Staging belongs to platform now; send access requests to them, not infra.',
      },
    ],
    ...unowned,
    status: 'draft',
    confidence: 0.84,
    tags: ['engineering'],
    createdAt: '2026-07-17',
    ...firmWide,
  },
  {
    id: 'd-travel',
    kind: 'fact',
    statement: "Client travel is billed at cost, and only with the client's prior written approval.",
    citations: [
      {
        sourceLabel: 'Finance wiki/Expenses',
        provider: 'notion',
        quote: 'Travel is rebilled at cost once the client has approved it in writing.',
      },
    ],
    ...unowned,
    status: 'draft',
    confidence: 0.81,
    tags: ['finance'],
    createdAt: '2026-07-17',
    ...firmWide,
  },
  {
    id: 'd-acme',
    kind: 'entity',
    statement: 'Acme Outfitters renews its retainer on 30 September 2026.',
    detail: 'Their procurement team wants the renewal paperwork a month ahead.',
    citations: [
      {
        sourceLabel: 'Renewal thread · Acme Outfitters',
        provider: 'gmail',
        quote: 'Our retainer renews on 30 September; please send the paperwork by the end of August.',
      },
    ],
    ...unowned,
    status: 'draft',
    confidence: 0.86,
    tags: ['accounts'],
    createdAt: '2026-07-18',
    ...firmWide,
  },
  {
    id: 'd-security',
    kind: 'template',
    statement: 'Security questionnaires are answered from the standard answer set in Templates/.',
    detail: 'Questions the set does not cover go to legal before anything is sent.',
    citations: [
      {
        sourceLabel: 'Templates/Security questionnaire answers',
        provider: 'gdrive',
        quote: 'Use the approved answers; anything novel goes to legal first.',
      },
    ],
    ...unowned,
    status: 'draft',
    confidence: 0.78,
    tags: ['legal', 'template'],
    createdAt: '2026-07-18',
    ...firmWide,
  },
  {
    id: 'd-wrong',
    kind: 'fact',
    statement: 'All contractors get production database access on their first day.',
    citations: [
      {
        sourceLabel: '#eng',
        provider: 'slack',
        quote: 'i think contractors just get prod db access day one?',
      },
    ],
    ...unowned,
    status: 'draft',
    confidence: 0.41,
    tags: ['engineering'],
    createdAt: '2026-07-18',
    ...firmWide,
  },
  {
    id: 'd-pricing-floor',
    kind: 'fact',
    statement: 'New client projects have a minimum fee of $25k.',
    citations: [
      {
        sourceLabel: '#deal-desk',
        provider: 'slack',
        quote: "Floor for new clients is 25k per project, we don't go below that.",
      },
    ],
    ...unowned,
    status: 'draft',
    confidence: 0.77,
    tags: ['pricing'],
    createdAt: '2026-07-18',
    ...firmWide,
  },
];
