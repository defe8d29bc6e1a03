#pragma once
// On the game-over screen: its Skip control is shown only while pressing it can open the skip
// offer, which hides itself from a player with 100 apples or more.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class SkipStageControl : public engine::Behaviour<SkipStageControl> {
 public:
  engine::Ref<engine::GameObject> Control;

  void onEnable() override { follow(); }
  // The balance can change while the screen is open.
  void update() override { follow(); }
  void requiredRefs(engine::RequiredRefs& refs) const override;

 private:
  void follow();
};
