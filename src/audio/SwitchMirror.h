#pragma once
// On a second copy of a settings switch (the pause panel's): keeps the copy's indicator shown
// exactly while the settings switch's own indicator is, so that both read the same state.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class SwitchMirror : public engine::Behaviour<SwitchMirror> {
 public:
  engine::Ref<engine::GameObject> original;  // the indicator the sound manager shows and hides
  engine::Ref<engine::GameObject> copy;

  void onEnable() override { update(); }
  void update() override;
  void requiredRefs(engine::RequiredRefs& refs) const override;
};
