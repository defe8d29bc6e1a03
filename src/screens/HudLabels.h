#pragma once
// The play screen's two counters: the apple balance and the overall score, following the store.
#include "engine/core/Behaviour.h"

class AppleCounter : public engine::Behaviour<AppleCounter> {
 public:
  static inline engine::Ref<AppleCounter> Instance;

  void awake() override { Instance = this; }
  void update() override;
};

class score : public engine::Behaviour<score> {
 public:
  void update() override;
};
