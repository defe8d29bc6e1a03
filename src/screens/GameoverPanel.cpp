/*
 * Shows the result of a lost attempt, then clears the counters that hold it. Obstacles are hidden,
 * and the particles are moved to the panel before they are switched on.
 */
#include "screens/GameoverPanel.h"

#include "engine/core/RequiredRefs.h"
#include "engine/ui/Text.h"
#include "gameplay/state/calculation.h"

void GameoverPanel::onEnable() {
  for (auto& piece : Obsticles)
    if (engine::present(*this, "Obsticles", piece)) piece->setActive(false);
  if (engine::present(*this, "WinParticles", WinParticles)) {
    WinParticles->setPosition(gameObject().position());
    WinParticles->setActive(true);
  }
  if (engine::present(*this, "scoreText", scoreText)) scoreText->text = std::to_string(calculation::score);
  if (engine::present(*this, "rewardText", rewardText)) rewardText->text = std::to_string(calculation::AppleNumber);
  // The counters are cleared only after both labels have copied them; the other way round the
  // screen would read 0. Enabling the panel again before anything new is counted also shows 0.
  calculation::score = calculation::AppleNumber = 0;
  calculation::TotalPointInLevel = calculation::TotalAppleInLevel = 0;
}

void GameoverPanel::requiredRefs(engine::RequiredRefs& refs) const {
  refs.needEach("Obsticles", Obsticles);
  refs.need("WinParticles", WinParticles);
  refs.need("scoreText", scoreText);
  refs.need("rewardText", rewardText);
}
