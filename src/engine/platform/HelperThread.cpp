/*
 * Starts a thread on a core other than its creator's, then lets it widen its own affinity back to
 * the creator's set. A heap-allocated `Start` carries the work and that set across. The destructor
 * joins, so whatever the work refers to must last until then.
 */
#include "engine/platform/HelperThread.h"

#include <pthread.h>
#include <sched.h>

#include <memory>
#include <utility>

namespace engine {
namespace {

struct Start {
  std::function<void()> work;
  cpu_set_t cores;  // the creator's
  bool restore = false;
};

void* run(void* data) {
  std::unique_ptr<Start> start(static_cast<Start*>(data));
  if (start->restore) sched_setaffinity(0, sizeof start->cores, &start->cores);
  start->work();
  return nullptr;
}

}  // namespace

HelperThread::HelperThread(std::function<void()> work) {
  auto start = std::make_unique<Start>();
  start->work = std::move(work);
  pthread_attr_t attributes;
  const bool attributed = pthread_attr_init(&attributes) == 0;
  // The creator's cores but the one it runs on, where it has others.
  cpu_set_t elsewhere;
  const int here = sched_getcpu();
  if (attributed && here >= 0 && sched_getaffinity(0, sizeof start->cores, &start->cores) == 0) {
    elsewhere = start->cores;
    CPU_CLR(here, &elsewhere);
    // On core 2 of 0 to 3 the thread starts on 0, 1 or 3. With a single core the set is empty, so
    // the default attributes stand and there is nothing to restore.
    start->restore = CPU_COUNT(&elsewhere) > 0 && pthread_attr_setaffinity_np(&attributes, sizeof elsewhere, &elsewhere) == 0;
  }
  pthread_t thread{};
  started_ = pthread_create(&thread, attributed ? &attributes : nullptr, run, start.get()) == 0;
  if (attributed) pthread_attr_destroy(&attributes);
  if (started_) {
    thread_ = thread;
    // The running thread owns `Start` from here and frees it in `run`; after a failed start it
    // stays with the constructor.
    start.release();
  } else {
    start->work();
  }
}

// The source is left not started, so just one of the two objects joins the thread.
HelperThread::HelperThread(HelperThread&& other) noexcept
    : thread_(std::exchange(other.thread_, 0)), started_(std::exchange(other.started_, false)) {}

HelperThread::~HelperThread() {
  if (started_) pthread_join(static_cast<pthread_t>(thread_), nullptr);
}

}  // namespace engine
