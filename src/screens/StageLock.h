#pragma once
// On a stage button of the stage select: shows its lock while the button is disabled (the stage
// is not unlocked yet). The lock is a touch target of its own over the disabled button, so a
// press on a locked stage shakes the button instead of being swallowed in silence; the button
// itself stays disabled.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Animator;
namespace ui {
class Button;
}
}  // namespace engine

class StageLock : public engine::Behaviour<StageLock> {
 public:
  static constexpr const char* kShake = "Shake";

  engine::Ref<engine::ui::Button> stage;  // the stage button, on this object
  engine::Ref<engine::GameObject> lock;
  engine::Ref<engine::Animator> shaker;   // plays kShake on the button
  std::vector<engine::Ref<engine::GameObject>> hiddenWhileLocked;  // what a locked stage has no use for

  void onEnable() override { update(); }
  void update() override;
  void requiredRefs(engine::RequiredRefs& refs) const override;

  // The lock's press.
  void OnClickLocked();
};
