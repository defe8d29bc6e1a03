#pragma once
// On a panel: for a moment after the panel is shown, a clear cover over it takes every press, so
// that a tap meant for what was there before lands on none of its controls. The moment is real
// time, so that a paused game does not hold the cover up.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine::ui {

class PressGuard : public Behaviour<PressGuard> {
 public:
  Ref<GameObject> cover;  // a raycast target over the panel's controls, shown while it guards
  float seconds = 0.3f;

  void onEnable() override;
  void update() override;

 private:
  double shownAt_ = 0;
};

}  // namespace engine::ui
