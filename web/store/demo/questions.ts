// How a demo person answers a routed question.

export const DEMO_ANSWER_RULE = {
  /** Questions about security reviews get the questionnaire answer. */
  pattern: /security|questionnaire|soc/i,
  answer: 'We answer questionnaires from the approved security answer set; anything novel goes through legal first.',
  fallback: 'Handled case by case for now: bring it to the weekly ops review and we will set the rule there.',
} as const;

export function demoAnswerFor(question: string): string {
  return DEMO_ANSWER_RULE.pattern.test(question) ? DEMO_ANSWER_RULE.answer : DEMO_ANSWER_RULE.fallback;
}
