#pragma once
// On a task row of the mission list: while the row's event is the current step of the chain, its
// label shows how far the task has come against its goal ("2/4", "37/50"); otherwise it is hidden.
// Claim steps have no progress of their own.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

class MissionProgress : public engine::Behaviour<MissionProgress> {
 public:
  int event = 1;  // 1, 3, 4, 6, 7 or 8
  engine::Ref<engine::ui::Text> label;

  void onEnable() override { update(); }
  void update() override;
  void requiredRefs(engine::RequiredRefs& refs) const override;
};
