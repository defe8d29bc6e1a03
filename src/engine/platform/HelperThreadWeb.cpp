#include "engine/platform/HelperThread.h"

namespace engine {

// The page has one thread: the work runs before the constructor returns.
HelperThread::HelperThread(std::function<void()> work) { work(); }

HelperThread::HelperThread(HelperThread&& other) noexcept : thread_(other.thread_), started_(other.started_) {}

HelperThread::~HelperThread() = default;

}  // namespace engine
