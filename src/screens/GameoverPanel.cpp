#include "screens/GameoverPanel.h"

#include "engine/ui/Text.h"
#include "gameplay/state/calculation.h"

void GameoverPanel::onEnable() {
  for (auto& piece : Obsticles)
    if (piece) piece->setActive(false);
  if (WinParticles) {
    WinParticles->setPosition(gameObject().position());
    WinParticles->setActive(true);
  }
  if (scoreText) scoreText->text = std::to_string(calculation::score);
  if (rewardText) rewardText->text = std::to_string(calculation::AppleNumber);
  calculation::score = calculation::AppleNumber = 0;
  calculation::TotalPointInLevel = calculation::TotalAppleInLevel = 0;
}
