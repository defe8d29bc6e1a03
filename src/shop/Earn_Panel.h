#pragma once
// The earn-apples panel: three one-time rewards for visiting the game's social pages. Each
// button opens its page, pays its apples and remembers the claim, whose mark then covers the
// button for good.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Earn_Panel : public engine::Behaviour<Earn_Panel> {
 public:
  // Apples paid by each button.
  static constexpr int kFacebookReward = 50;
  static constexpr int kInstagramReward = 70;
  static constexpr int kYoutubeReward = 80;

  engine::Ref<engine::GameObject> FB;    // claimed state of the Facebook button
  engine::Ref<engine::GameObject> Inst;  // claimed state of the Instagram button
  engine::Ref<engine::GameObject> Y2b;   // claimed state of the YouTube button

  void onEnable() override;
  void requiredRefs(engine::RequiredRefs& refs) const override;

  void OnClickFB();
  void OnClickInst();
  void OnClickU2B();

 private:
  void showClaims();
};
