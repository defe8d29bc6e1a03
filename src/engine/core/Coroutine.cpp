/*
 * Turns each co_await into a record in the promise of when the coroutine may go on, which ready()
 * then checks; a new wait overwrites the whole record.
 */
#include "engine/core/Coroutine.h"

#include "engine/core/Time.h"

namespace engine {

coro::suspend_always Coroutine::promise_type::await_transform(WaitForSeconds wait) {
  notBeforeFrame = Time::frameCount() + 1;
  resumeAt = Time::time() + wait.seconds;
  // Needed after a WaitUntil: ready() would ask a leftover condition instead of the time.
  condition = nullptr;
  return {};
}

coro::suspend_always Coroutine::promise_type::await_transform(WaitUntil wait) {
  notBeforeFrame = Time::frameCount() + 1;
  resumeAt = 0.0;
  condition = std::move(wait.condition);
  return {};
}

coro::suspend_always Coroutine::promise_type::await_transform(NextFrame) {
  notBeforeFrame = Time::frameCount() + 1;
  resumeAt = 0.0;
  condition = nullptr;
  return {};
}

bool Coroutine::promise_type::ready() {
  if (Time::frameCount() < notBeforeFrame) return false;
  if (condition) return condition();
  return Time::reached(resumeAt);
}

}  // namespace engine
