/*
 * Reacts to being enabled: win selects the sound and whether results are shown, after which the
 * run's counters are cleared. The buttons then set calculation's static stage and play flag before
 * reloading the scene, which reads them on start. By the time the panel opens with win = 1,
 * calculation::Stage already holds the next stage, and both the stored grade and Restart count on
 * that.
 */
#include "screens/WinPanel.h"

#include "audio/soundManager.h"
#include "engine/core/RequiredRefs.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "gameplay/Manager.h"
#include "gameplay/state/Keys.h"
#include "gameplay/state/StoredNumbers.h"
#include "gameplay/state/calculation.h"
#include "screens/ScencManager.h"
#include "services/Settings.h"

using engine::Prefs;

namespace {
constexpr int kPromotionFromStage = 4;

void reload() {
  if (ScencManager* reloader = ScencManager::instance.get()) reloader->ReStart();
}
}  // namespace

void WinPanel::onEnable() {
  // Tests the highest unlocked stage, not the one just played, and applies to the game-over screen
  // too.
  if (StoredNumbers::stage() >= kPromotionFromStage)
    if (Manager* manager = Manager::Instance.get())
      if (engine::present(*manager, "GameAd", manager->GameAd)) manager->GameAd->setActive(true);
  if (win == 1 || win == 2) {
    soundManager::playUnlessMuted(&soundManager::win);
    if (win == 2) {
      UnlockedAllKnife();
      if (engine::present(*this, "wholecompleted", wholecompleted)) wholecompleted->setActive(true);
    }
    showResults();
  } else if (win == 0) {
    soundManager::playUnlessMuted(&soundManager::overPanel);
  }
  // Cleared last, because showResults reads all four for its labels and the grade.
  calculation::score = calculation::AppleNumber = 0;
  calculation::TotalPointInLevel = calculation::TotalAppleInLevel = 0;
}

void WinPanel::showResults() {
  for (auto& piece : Obsticles)
    if (engine::present(*this, "Obsticles", piece)) piece->setActive(false);
  if (engine::present(*this, "rewardText", rewardText)) rewardText->text = std::to_string(calculation::AppleNumber);
  if (engine::present(*this, "WinParticles", WinParticles)) WinParticles->setActive(true);
  if (engine::present(*this, "score", score))
    score->text = std::to_string(calculation::score) + "/" + std::to_string(calculation::TotalPointInLevel);
  if (engine::present(*this, "Reward", Reward))
    Reward->text = std::to_string(calculation::AppleNumber) + "/" + std::to_string(calculation::TotalAppleInLevel);

  bool knivesPerfect = calculation::score == calculation::TotalPointInLevel;
  bool applesPerfect = calculation::AppleNumber == calculation::TotalAppleInLevel;
  // Both totals met give 3, one gives 2, none gives 1: 9/9 knives with 3/5 apples earns 2. A stage
  // offering no apples counts as perfect at 0/0.
  int grade = knivesPerfect && applesPerfect ? 3 : (knivesPerfect || applesPerfect ? 2 : 1);
  for (size_t i = 0; i < Star.size() && i < static_cast<size_t>(grade); ++i)
    if (engine::present(*this, "Star", Star[i])) Star[i]->setActive(true);
  // With win = 1 and calculation::Stage at 8, the grade belongs to stage 7. The last stage has a
  // fixed number instead.
  int completedStage = win == 2 ? 100 : calculation::Stage - 1;
  Prefs::setInt(Keys::stageStar(completedStage), grade);
}

void WinPanel::UnlockedAllKnife() {
  // The key's presence is the unlock, so 0 is enough; knives that already have a key keep their
  // stored value.
  for (auto& overlay : KnifeToBeUnlocked)
    if (overlay && !Prefs::hasKey(overlay->name)) Prefs::setInt(overlay->name, 0);
}

// Changes no state: the stage has already moved on, and the play flag stays as it was.
void WinPanel::OnClickNext() { reload(); }

void WinPanel::OnClickRestart() {
  // Steps back to the stage just completed; for the other win values the stage is left alone.
  if (win == 1) calculation::Stage -= 1;
  calculation::Playing = true;
  reload();
}

void WinPanel::OnClickHome() {
  calculation::Playing = false;
  reload();
}

void WinPanel::RateUs() {
  // Recorded before the link opens, whether or not the player goes on to rate.
  Prefs::setInt(Keys::RatePanelshow, 1);
  engine::Platform::openLink(Settings::current().storeLink);
  if (engine::present(*this, "RatePanel", RatePanel)) RatePanel->setActive(false);
}

// The game-over screen uses this component for its buttons alone; the results page needs its parts.
void WinPanel::requiredRefs(engine::RequiredRefs& refs) const {
  if (win == 0) return;
  refs.needEach("Obsticles", Obsticles);
  refs.need("WinParticles", WinParticles);
  refs.need("RatePanel", RatePanel);
  refs.need("wholecompleted", wholecompleted);
  refs.needEach("Star", Star);
  refs.need("rewardText", rewardText);
  refs.need("score", score);
  refs.need("Reward", Reward);
}
