#pragma once
// Timed sequences as C++20 coroutines: a component's member function returning Coroutine may
// co_await WaitForSeconds (scaled game time), WaitUntil (a condition tested once per frame from
// the next frame on) and NextFrame. The scheduler resumes them from the frame loop.
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/CoroutineSupport.h"

namespace engine {

struct WaitForSeconds {
  float seconds;
};
struct WaitUntil {
  std::function<bool()> condition;
};
struct NextFrame {};

class Coroutine {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  struct promise_type {
    long notBeforeFrame = 0;
    double resumeAt = 0.0;
    std::function<bool()> condition;

    Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    coro::suspend_always await_transform(WaitForSeconds wait);
    coro::suspend_always await_transform(WaitUntil wait);
    coro::suspend_always await_transform(NextFrame wait);

    // Whether the wait it is suspended in has ended.
    bool ready();
  };

  Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Coroutine& operator=(Coroutine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine() {
    if (handle_) handle_.destroy();
  }

  Handle release() { return std::exchange(handle_, {}); }

 private:
  explicit Coroutine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

}  // namespace engine
