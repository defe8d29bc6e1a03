#pragma once
// The stage result panel: grades a completed stage with one to three stars, stores the grade,
// shows the knives and apples against what the stage offered, and leads on with Next, Restart
// and Home. With win = 0 it serves the game-over screen: its sound, counters and controls.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Text;
}

class WinPanel : public engine::Behaviour<WinPanel> {
 public:
  int win = 1;  // 1: a stage completed; 2: the last stage completed; 0: the game-over screen
  engine::Ref<engine::GameObject> WinParticles;
  engine::Ref<engine::GameObject> RatePanel;
  engine::Ref<engine::GameObject> wholecompleted;
  std::vector<engine::Ref<engine::GameObject>> KnifeToBeUnlocked;  // lock overlays; names are unlock keys
  std::vector<engine::Ref<engine::GameObject>> Obsticles;
  std::vector<engine::Ref<engine::GameObject>> Star;
  engine::Ref<engine::ui::Text> rewardText;
  engine::Ref<engine::ui::Text> score;
  engine::Ref<engine::ui::Text> Reward;

  void onEnable() override;
  void requiredRefs(engine::RequiredRefs& refs) const override;

  void OnClickNext();
  void OnClickRestart();
  void OnClickHome();
  void RateUs();

 private:
  void showResults();
  void UnlockedAllKnife();
};
