#pragma once
// Small pieces around the stage flow's panels that the game decides on its own: the free-heart
// choice on the continue offer, and when the result panel invites the player to rate the game.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// On the continue offer's "Use free heart" control: it is there only while the stage's free
// heart is unused. Once used it is gone for the rest of the stage, in every later offer.
class FreeHeartOffer : public engine::Behaviour<FreeHeartOffer> {
 public:
  void onEnable() override;
  static bool unused();
};

// On the result panel: offers the rate panel after stage 5 and every tenth stage after it,
// until the player has used its link.
class RateOffer : public engine::Behaviour<RateOffer> {
 public:
  engine::Ref<engine::GameObject> RatePanel;

  void onEnable() override;
  void requiredRefs(engine::RequiredRefs& refs) const override;
  static bool offeredAfter(int completedStage);
};
