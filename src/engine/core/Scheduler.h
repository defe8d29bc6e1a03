#pragma once
// Pending named calls and running coroutines of the scene's components. Each pass works on
// what was pending when it began; what a call or coroutine adds waits for the next pass.
#include <string>
#include <vector>

#include "engine/core/CallTable.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;

class Scheduler {
 public:
  ~Scheduler();

  void invoke(Component& target, const std::string& name, float delay, float repeatRate);
  void cancel(const Component& target);
  void cancel(const Component& target, const std::string& name);
  bool isInvoking(const Component& target, const std::string& name) const;
  size_t pendingCallCount() const;

  void start(Component& owner, Coroutine coroutine);
  void stopCoroutines(const Component& owner);
  size_t runningCoroutineCount() const;

  // Step 4 of the frame: due calls, then coroutines whose wait has ended.
  void runDue();

 private:
  struct PendingCall {
    Ref<Component> target;
    std::string name;
    const CallTable::Operation* operation;  // found as the call was made: tables only grow
    double due;
    float repeatRate;  // below 0: runs once
    long scheduledFrame;
    bool cancelled = false;
  };
  struct RunningCoroutine {
    Ref<Component> owner;
    Coroutine::Handle handle;
    bool finished = false;
  };

  void runCalls();
  void runCoroutines();
  void dropFinished();

  std::vector<PendingCall> calls_;
  std::vector<RunningCoroutine> coroutines_;
};

}  // namespace engine
