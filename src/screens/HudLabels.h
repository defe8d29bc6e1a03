#pragma once
// The play screen's two counters: the apple balance and the overall score, following the store.
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

// Puts the stored apple balance on the object's text label (the play screen's and the shop's).
void showAppleBalance(engine::GameObject& label);

class AppleCounter : public engine::Behaviour<AppleCounter> {
 public:
  static inline engine::Ref<AppleCounter> Instance;

  void awake() override { Instance = this; }
  void update() override;
};

class score : public engine::Behaviour<score> {
 public:
  void update() override;

 private:
  std::uint64_t readChanges_ = 0;  // the preferences' change count when the score was read
  std::int32_t stored_ = 0;
};
