#pragma once
// The phase indicator of the play screen: the stage number and the current phase's mark.
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class StageManager : public engine::Behaviour<StageManager> {
 public:
  engine::Ref<engine::ui::Text> StageText;
  std::vector<engine::Ref<engine::ui::Image>> Phase;  // one per phase, 0 to 3

  void start() override;
  void requiredRefs(engine::RequiredRefs& refs) const override;

  // The first load after launch takes the stage to play from the store ("Stage", at least 1).
  static void loadCurrentStage();
};
