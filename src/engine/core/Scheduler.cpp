/*
 * Advances delayed named calls and coroutines once per runDue. Cancelling or stopping only sets a
 * flag, so entries keep their index while a pass walks them, and erasing waits until the walk is
 * over. Targets and owners are held through Ref and tested first, so an entry whose component is
 * gone is dropped rather than run.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
// start released these handles from their Coroutine objects, so their frames are the scheduler's
// to destroy.
Scheduler::~Scheduler() {
  for (RunningCoroutine& running : coroutines_) running.handle.destroy();
}

void Scheduler::invoke(Component& target, const std::string& name, float delay, float repeatRate) {
  const CallTable* table = target.callTable();
  const CallTable::Operation* operation = table ? table->find(name) : nullptr;
  if (!operation) {
    Log::debug("no operation named \"" + name + "\" to call");
    return;
  }
  // A negative delay counts as 0. The frame number keeps even a delay of 0 out of the current
  // frame: asked for in frame 10, the call runs in frame 11 at the earliest.
  calls_.push_back({Ref<Component>(target), name, operation, Time::time() + std::max(0.0f, delay), repeatRate,
                    Time::frameCount()});
}

void Scheduler::cancel(const Component& target) {
  for (PendingCall& call : calls_)
    if (call.target.get() == &target) call.cancelled = true;
}

void Scheduler::cancel(const Component& target, const std::string& name) {
  for (PendingCall& call : calls_)
    if (call.target.get() == &target && call.name == name) call.cancelled = true;
}

bool Scheduler::isInvoking(const Component& target, const std::string& name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const PendingCall& call) {
    return !call.cancelled && call.target.get() == &target && call.name == name;
  });
}

size_t Scheduler::pendingCallCount() const {
  return static_cast<size_t>(std::count_if(calls_.begin(), calls_.end(), [](const PendingCall& call) {
    return !call.cancelled && call.target;
  }));
}

void Scheduler::start(Component& owner, Coroutine coroutine) {
  Coroutine::Handle handle = coroutine.release();
  if (!handle) return;
  // Listed before its first resume, so a body that stops its owner's coroutines finds itself here.
  // The index is kept because a nested start may move the vector's elements.
  coroutines_.push_back({Ref<Component>(owner), handle});
  size_t index = coroutines_.size() - 1;
  handle.resume();
  if (handle.done()) coroutines_[index].finished = true;
}

void Scheduler::stopCoroutines(const Component& owner) {
  for (RunningCoroutine& running : coroutines_)
    if (running.owner.get() == &owner) running.finished = true;
}

size_t Scheduler::runningCoroutineCount() const {
  return static_cast<size_t>(std::count_if(coroutines_.begin(), coroutines_.end(), [](const RunningCoroutine& c) {
    return !c.finished && c.owner;
  }));
}

void Scheduler::runDue() {
  runCalls();
  runCoroutines();
  dropFinished();
}

void Scheduler::runCalls() {
  const long frame = Time::frameCount();
  const size_t count = calls_.size();
  for (size_t i = 0; i < count; ++i) {
    PendingCall& call = calls_[i];
    if (call.cancelled) continue;
    Component* target = call.target.get();
    if (!target) {
      call.cancelled = true;
      continue;
    }
    if (!Time::reached(call.due) || call.scheduledFrame >= frame) continue;
    // Refers to the call table, not to calls_, so it stays valid when the operation adds calls.
    const CallTable::Operation& operation = *call.operation;
    if (call.repeatRate >= 0.0f) {
      // Counted from the due time, not from now, so lateness does not add up: due at 2.0 with a
      // rate of 0.5 and run at 2.1, it is next due at 2.5. The floor of 0.01 keeps a rate of 0
      // moving forward.
      call.due += std::max(call.repeatRate, Time::kFixedDeltaTime / 2);
    } else {
      // Marked before the operation runs, so isInvoking no longer counts this call and the
      // operation can schedule itself anew.
      call.cancelled = true;
    }
    // The call may add, cancel or reschedule calls; `call` must not be used after it.
    operation(*target);
  }
  std::erase_if(calls_, [](const PendingCall& call) { return call.cancelled; });
}

void Scheduler::runCoroutines() {
  const size_t count = coroutines_.size();
  for (size_t i = 0; i < count; ++i) {
    if (coroutines_[i].finished) continue;
    if (!coroutines_[i].owner) {
      coroutines_[i].finished = true;
      continue;
    }
    // A copy, since the resumed body may start another coroutine and so move the elements of
    // coroutines_.
    Coroutine::Handle handle = coroutines_[i].handle;
    if (!handle.promise().ready()) continue;
    handle.resume();
    if (handle.done()) coroutines_[i].finished = true;
  }
}

void Scheduler::dropFinished() {
  std::erase_if(coroutines_, [](RunningCoroutine& running) {
    if (!running.finished && running.owner) return false;
    running.handle.destroy();
    return true;
  });
}

}  // namespace engine
