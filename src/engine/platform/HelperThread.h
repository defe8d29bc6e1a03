#pragma once
// A thread that helps the one starting it, started on another core. The system often puts a new
// thread on its creator's core, where it runs at once and the creator waits until it blocks or one
// of them is moved: the content read at start held the main thread up for about 3 ms that way.
// Once running, the helper may go anywhere its creator could.
#include <functional>

namespace engine {

class HelperThread {
 public:
  // Starts `work`; where the thread cannot be started, it runs here before the constructor
  // returns (the browser build, which has one thread, always does so).
  explicit HelperThread(std::function<void()> work);
  ~HelperThread();  // waits for the work
  HelperThread(HelperThread&& other) noexcept;
  HelperThread& operator=(HelperThread&&) = delete;
  HelperThread(const HelperThread&) = delete;
  HelperThread& operator=(const HelperThread&) = delete;

 private:
  unsigned long thread_ = 0;  // the system's handle; 0 when the work ran in the constructor
  bool started_ = false;
};

}  // namespace engine
