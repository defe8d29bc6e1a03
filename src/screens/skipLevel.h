#pragma once
// The skip offer: pay 15 apples per stage number to unlock the next stage without playing it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Text;
}

class skipLevel : public engine::Behaviour<skipLevel> {
 public:
  skipLevel() { invokable("setFalse", &skipLevel::setFalse); }

  static inline engine::Ref<skipLevel> Instance;
  static inline int cost = 0;
  engine::Ref<engine::ui::Text> showcost;
  engine::Ref<engine::ui::Text> coinYouHave;
  engine::Ref<engine::GameObject> insufficient;

  void awake() override { Instance = this; }
  void onEnable() override;
  void requiredRefs(engine::RequiredRefs& refs) const override;

  void OnCLickSkip();
  void OnSkip();
  // Whether the balance as the offer last read it pays for the skip.
  bool canPay() const { return Apple >= cost; }
  // Whether the offer stays open for a player with this balance (it hides itself from 100 on).
  static bool offeredTo(int balance);
  // What the skip costs with this highest unlocked stage.
  static int costAt(int highestStage);

 private:
  void setFalse();

  int Apple = 0;
};
