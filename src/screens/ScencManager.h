#pragma once
// The scene reloader every screen leaves through: the game is one scene, reloaded as scene 0.
#include "engine/core/Behaviour.h"

class ScencManager : public engine::Behaviour<ScencManager> {
 public:
  static inline engine::Ref<ScencManager> instance;

  void awake() override { instance = this; }
  void ReStart();
};
