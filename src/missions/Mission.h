#pragma once
// The mission chain's run of apples: how many tiles consecutive throws have collected, and
// whether the current throw has touched one yet. Throws and pick-ups feed it.

class Mission {
 public:
  static inline int KnifeContinuity = 0;
  static inline bool IsTouchOnAppleLast = false;

  static void resetRunState() {
    KnifeContinuity = 0;
    IsTouchOnAppleLast = false;
  }
};
