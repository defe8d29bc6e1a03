#pragma once
// The reward panel of the done pop-up: each time it is shown it pays the amount that the mission
// controller's reward label reads, then brings in the coin panel and the x2 button; the x2 pays
// the amount again and closes the panel.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class MissionDonePanel : public engine::Behaviour<MissionDonePanel> {
 public:
  MissionDonePanel();

  engine::Ref<engine::GameObject> coinPanel;
  engine::Ref<engine::GameObject> x2Button;

  void onEnable() override;
  void requiredRefs(engine::RequiredRefs& refs) const override;

  void ONReward2x();
  // The hook a rewarded advertisement would call before doubling; the x2 button doubles through
  // the controller's OnDone2x, since the game shows no advertisement.
  void ONclickReward2x() {}

 private:
  void TrueActive();
  void SetFalse();
  // Adds the reward label's amount to the apple balance; false when there is nothing to pay.
  bool payReward();
};
