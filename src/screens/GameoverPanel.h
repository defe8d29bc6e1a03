#pragma once
// The game-over screen: the attempt's knife score and apples. The same object carries the
// result panel component with win = 0 for its sound and its Restart and Home controls.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Text;
}

class GameoverPanel : public engine::Behaviour<GameoverPanel> {
 public:
  engine::Ref<engine::GameObject> WinParticles;
  engine::Ref<engine::ui::Text> scoreText;
  engine::Ref<engine::ui::Text> rewardText;
  std::vector<engine::Ref<engine::GameObject>> Obsticles;

  void onEnable() override;
  void requiredRefs(engine::RequiredRefs& refs) const override;
};
