// Asking the company memory, and routing questions it cannot answer.
import { listField, objectField, recordList, shaped } from './answers';
import { apiRequest, EMPTY_BODY } from './client';
import { segment } from './path';
import type { AskAnswer, AskSuggestions, Question } from './types';

/** A failed or broken answer throws; the conversation turns either into its gap message. */
export async function apiAsk(question: string): Promise<AskAnswer> {
  const answer = await apiRequest<unknown>('/api/ask', { method: 'POST', body: JSON.stringify({ question }) });
  const text = answer && typeof answer === 'object' ? (answer as { answer?: unknown }).answer : undefined;
  if (typeof text !== 'string') throw new Error('Unexpected answer from the service: no “answer” text');
  const memories = listField<{ id?: unknown }>(answer, 'memories').filter(
    (memory): memory is { id: string } => !!memory && typeof memory.id === 'string',
  );
  return { answer: text, memories };
}

/** An answer that only says the brain is empty carries no suggestions; that reads as an empty list. */
export async function fetchAskSuggestions(): Promise<AskSuggestions> {
  const answer = await apiRequest<{ suggestions?: unknown; empty?: unknown } | null>('/api/ask/suggestions');
  const listed = Array.isArray(answer?.suggestions) ? answer.suggestions : [];
  return {
    suggestions: listed.filter((s): s is string => typeof s === 'string'),
    empty: answer?.empty === true,
  };
}

export async function fetchQuestions(inbox = false): Promise<Question[]> {
  const answer = await apiRequest<unknown>(inbox ? '/api/questions?inbox=1' : '/api/questions');
  return recordList<Question>(answer, 'questions').map((question) =>
    shaped(question, { texts: ['question', 'askedByName', 'routedToName', 'status', 'answerText'] }),
  );
}

export async function apiRouteQuestion(question: string, routedToUserId: string): Promise<Question> {
  const answer = await apiRequest<unknown>('/api/questions', {
    method: 'POST',
    body: JSON.stringify({ question, routedToUserId }),
  });
  return objectField<Question>(answer, 'question');
}

export async function apiAnswerQuestion(id: string, answer: string): Promise<void> {
  await apiRequest(`/api/questions/${segment(id)}/answer`, { method: 'POST', body: JSON.stringify({ answer }) });
}

export async function apiDismissQuestion(id: string): Promise<void> {
  await apiRequest(`/api/questions/${segment(id)}/dismiss`, { method: 'POST', body: EMPTY_BODY });
}
