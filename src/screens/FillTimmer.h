#pragma once
// The continue offer after a failed throw: one more knife for apples, or for the stage's free
// heart, each at one tap on its page. Its countdown declines it by itself; declining ends the
// attempt.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "gameplay/state/ContinuePrice.h"

namespace engine::ui {
class Text;
}

class FillTimmer : public engine::Behaviour<FillTimmer> {
 public:
  FillTimmer();

  // The stage for which an offer was last shown at the lower price (ContinuePrice.h).
  static inline int& BuyPreviouslyLevel = continueOffer::stageOfLastOffer;
  // The price of a continue in the stage being played (ContinuePrice.h). A failed throw shows
  // the offer when it is affordable.
  static int price() { return continuePrice(); }
  engine::Ref<engine::GameObject> BuyPanel;  // the offer's one page: the price, Continue and Use free heart
  engine::Ref<engine::ui::Text> Apple;  // shows the price

  void onEnable() override;
  void requiredRefs(engine::RequiredRefs& refs) const override;

  void onClickBack();

 private:
  void PlaySound();
};
