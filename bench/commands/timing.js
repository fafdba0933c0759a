// Runs `call` (a function returning a promise) one call after the other:
// `samples` samples of `batch` calls each, after a short warm-up. Answers
// each sample's time per call in milliseconds, the total, and the timer
// resolution seen: WebKit coarsens performance.now() to whole milliseconds,
// so sub-millisecond calls are only resolved by batches of several calls.
async function timed_calls(call, samples, batch) {
  for (let i = 0; i < Math.min(50, samples * batch); i++) await call();
  const times = [];
  const begin = performance.now();
  for (let s = 0; s < samples; s++) {
    const start = performance.now();
    for (let b = 0; b < batch; b++) await call();
    times.push((performance.now() - start) / batch);
  }
  const total = performance.now() - begin;
  let resolution = 0;
  for (let i = 0, last = performance.now(); i < 1000000 && resolution === 0; i++) {
    const now = performance.now();
    if (now > last) resolution = now - last;
  }
  return { times, total, calls: samples * batch, resolution };
}
