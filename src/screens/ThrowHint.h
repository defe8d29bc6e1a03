#pragma once
// The first phase of a fresh game (nothing unlocked past stage 1, stage 1 in play, its first
// phase) says how to play: its hint, the first child of this object, shows until the first
// knife is thrown, and not again in this scene load.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class ThrowHint : public engine::Behaviour<ThrowHint> {
 public:
  void update() override;

 private:
  bool freshFirstPhase() const;
  bool thrown_ = false;
};
