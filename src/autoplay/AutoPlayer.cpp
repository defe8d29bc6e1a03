#include "autoplay/AutoPlayer.h"

#include <cstdio>
#include <cstdlib>

#include "autoplay/ReportFiles.h"
#include "autoplay/ShopChoice.h"
#include "engine/core/RequiredRefs.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/PressGuard.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/Manager.h"
#include "gameplay/state/StoredNumbers.h"
#include "gameplay/state/calculation.h"
#include "missions/Mission.h"
#include "screens/FillTimmer.h"
#include "screens/WinPanel.h"
#include "screens/skipLevel.h"

namespace {

// After a press, the bot waits for the screen to react before it presses again.
constexpr int kFramesAfterPress = 12;

int starsShownOn(engine::GameObject& results) {
  int stars = 0;
  for (const char* name : {"Card/Star1", "Card/Star2", "Card/Star3"})
    if (engine::GameObject* star = results.find(name)) stars += star->activeSelf();
  return stars;
}

bool shown(engine::GameObject* element) { return element && element->activeInHierarchy(); }

}  // namespace

void AutoPlayer::configure(const AutoplaySettings& settings) {
  settings_ = settings;
  model_.emplace(settings.skill, settings.seed);
  book_.emplace(settings.skill);
}

void AutoPlayer::press(engine::GameObject& element) {
  engine::ui::Rect rect = engine::ui::canvasRect(element);
  engine::Input::queuePointerPress({rect.x + rect.width / 2, rect.y + rect.height / 2});
  cooldownFrames_ = kFramesAfterPress;
}

engine::GameObject* AutoPlayer::findOnScreen(std::string_view path) {
  if (scene().changes() != foundAtChange_) {
    found_.clear();
    foundAtChange_ = scene().changes();
  }
  for (const Found& found : found_)
    if (found.path == path) return found.object;
  engine::GameObject* object = scene().find(path);
  found_.push_back({path, object});
  return object;
}

bool AutoPlayer::pressIfShown(std::string_view path) {
  engine::GameObject* element = findOnScreen(path);
  if (!shown(element)) return false;
  press(*element);
  return true;
}

void AutoPlayer::update() {
  if (!model_) configure(settings_);
  ++frames_;
  if (!book_->follow(engine::Time::unscaledTime())) {
    std::fprintf(stderr, "autoplay: %s\n", book_->fault().c_str());
    exitStatus_ = 1;
    endRun();
    return;
  }
  if (cooldownFrames_ > 0) {
    --cooldownFrames_;
    return;
  }
  if (handleScreens()) return;
  playPhase();
}

// The screens in front of play, topmost first; true when one of them needed the bot.
bool AutoPlayer::handleScreens() {
  if (scene().changes() == noScreenAtChange_ && errand_ == noScreenErrand_) return false;
  if (shown(findOnScreen("Canvas/LoadingScreen/Loading"))) return true;
  if (pressIfShown("Canvas/Update/UpdatePanel/Card/Back")) return true;
  Manager* manager = Manager::Instance.get();
  if (manager && engine::present(*manager, "GameAd", manager->GameAd) && manager->GameAd->activeInHierarchy()) {
    pressIfShown("Canvas/GameAd/Card/Close");
    return true;
  }
  // A window that lost the focus paused play; the bot plays on, or leaves for an errand.
  if (pressIfShown(errand_ == Errand::None ? "Canvas/Pause/PausePanel/Card/Resume" : "Canvas/Pause/PausePanel/Card/Home"))
    return true;
  Mission* missions = Mission::Instance.get();
  if (missions && engine::present(*missions, "DonePopUp", missions->DonePopUp) &&
      missions->DonePopUp->activeInHierarchy()) {
    pressIfShown("Canvas/Missions/DonePopUp/Card/Close");
    return true;
  }
  if (manager && engine::present(*manager, "FillTimmer", manager->FillTimmer) &&
      manager->FillTimmer->activeInHierarchy())
    return handleContinueOffer();
  if (handleSkipOffer()) return true;
  if (manager && engine::present(*manager, "GameOverPanel", manager->GameOverPanel) &&
      manager->GameOverPanel->activeInHierarchy())
    return handleGameOver(*manager->GameOverPanel);
  if (manager && engine::present(*manager, "WinPanel", manager->WinPanel) && manager->WinPanel->activeInHierarchy()) {
    finishStage(*manager->WinPanel);
    return true;
  }
  if (shown(findOnScreen("Canvas/MenuPanel"))) {
    if (errand_ != Errand::None && runErrand()) return true;
    if (pressIfShown("Canvas/MenuPanel/Play")) return true;
    return false;
  }
  noScreenAtChange_ = scene().changes();
  noScreenErrand_ = errand_;
  return false;
}

// A player uses the stage's free heart first, and pays for a continue otherwise (the offer only
// opens when the balance covers the price).
bool AutoPlayer::handleContinueOffer() {
  if (failureCounted_) return true;  // answered already; the offer is on its way out
  failureCounted_ = true;
  ++book_->current().failures;
  if (pressIfShown("Canvas/FillTimmer/Card/BuyPanel/UseHeart")) {
    ++book_->current().continuesFree;
    return true;
  }
  // Saving for the skip, the player lets a paid continue go.
  if (savingForSkip(book_->current().stage)) {
    pressIfShown("Canvas/FillTimmer/Card/Back");
    return true;
  }
  auto* offer = findOnScreen("Canvas/FillTimmer")->getComponent<FillTimmer>();
  int price = 0;
  if (offer && engine::present(*offer, "Apple", offer->Apple)) price = std::atoi(offer->Apple->text.c_str());
  if (pressIfShown("Canvas/FillTimmer/Card/BuyPanel/Buy")) {
    ++book_->current().continuesPaid;
    book_->current().applesSpent += price;
  }
  return true;
}

// After --skip-after lost attempts in a row at a stage, a player saves for the skip: no more
// paid continues there (the free heart still), and the skip at a game over that finds the
// balance covering it. A game over only comes with fewer apples than a continue costs, always
// less than the skip, so a player paying every continue would never have the skip within reach.
// From the highest stage 7 on, the skip costs more than a balance the offer is shown to.
bool AutoPlayer::savingForSkip(int stage) const {
  return settings_.skipAfter > 0 && book_->lostInARow(stage) >= settings_.skipAfter &&
         skipLevel::offeredTo(skipLevel::costAt(StoredNumbers::stage()));
}

bool AutoPlayer::canPaySkip() const {
  const int balance = StoredNumbers::apples();
  return skipLevel::offeredTo(balance) && balance >= skipLevel::costAt(StoredNumbers::stage());
}

bool AutoPlayer::handleSkipOffer() {
  engine::GameObject* offer = findOnScreen("Canvas/SkipOffer");
  if (!shown(offer)) return false;
  if (skipping_ && shown(offer->find("Card/Confirm"))) {
    const int cost = skipLevel::cost;
    if (pressIfShown("Canvas/SkipOffer/Card/Confirm/Yes")) {
      book_->skipPaid(cost);
      skipping_ = false;
      const int next = book_->run().attempts.back().stage + 1;
      // The stage pages reach stage 48; beyond it the player plays on where the skip left it.
      if (next <= 48) {
        errand_ = Errand::ChooseStage;
        stageToChoose_ = next;
      }
    }
    return true;
  }
  if (skipping_ && !shown(offer->find("Card/insufficient"))) {
    pressIfShown("Canvas/SkipOffer/Card/Skip");
    // The press shows the confirmation, or the notice of too few apples.
    return true;
  }
  skipping_ = false;
  pressIfShown("Canvas/SkipOffer/Card/Close");
  return true;
}

bool AutoPlayer::handleGameOver(engine::GameObject& panel) {
  // Its controls take no press for a moment after it opens.
  const auto* guard = panel.getComponent<engine::ui::PressGuard>();
  if (guard && guard->cover && guard->cover->activeSelf()) return true;
  if (!resultsCounted_) {
    resultsCounted_ = true;
    if (!failureCounted_) ++book_->current().failures;
    failureCounted_ = true;
    const autoplay::AttemptRecord& lost = book_->endAttempt(false, 0, engine::Time::unscaledTime());
    skipping_ = savingForSkip(lost.stage) && canPaySkip() && shown(panel.find("Card/Skip"));
    if (skipping_ && pressIfShown("Canvas/GameOverPanel/Card/Skip")) return true;
    skipping_ = false;
  }
  pressIfShown("Canvas/GameOverPanel/Card/Restart");
  return true;
}

void AutoPlayer::finishStage(engine::GameObject& results) {
  if (!resultsCounted_) {
    resultsCounted_ = true;
    const autoplay::AttemptRecord& won = book_->endAttempt(true, starsShownOn(results), engine::Time::unscaledTime());
    for (const autoplay::StageSummary& stage : autoplay::summariseStages(book_->run().attempts)) {
      if (stage.stage != won.stage) continue;
      std::printf("stage %d: attempts %d, throws %d, failures %d, apples %d, stars %d\n", stage.stage, stage.attempts,
                  stage.throws, stage.failures, stage.applesCollected, stage.stars);
    }
    std::fflush(stdout);
    ++completed_;
    if (settings_.stagesToPlay > 0 && completed_ >= settings_.stagesToPlay) {
      endRun();
      return;
    }
    const CatalogueKnife* knife = autoplay::cheapestLockedKnife();
    if (settings_.buy && knife && knife->price <= StoredNumbers::apples()) errand_ = Errand::Shop;
  }
  pressIfShown(errand_ == Errand::Shop ? "Canvas/WinPanel/Card/Home" : "Canvas/WinPanel/Card/Next");
}

void AutoPlayer::endRun() {
  const autoplay::SkillRun& run = book_->run();
  if (!settings_.reportFolder.empty()) {
    if (std::string fault = autoplay::writeReport(settings_.reportFolder, {run}); !fault.empty()) {
      std::fprintf(stderr, "autoplay: %s\n", fault.c_str());
      exitStatus_ = 1;
    }
  }
  if (std::string faults = book_->checkAgainstStore(); !faults.empty()) {
    std::fprintf(stderr, "autoplay: the report disagrees with the store:\n%s", faults.c_str());
    exitStatus_ = 1;
  }
  int throws = 0, failures = 0, apples = 0, stars = 0, paid = 0, free = 0, skips = 0, knives = 0;
  for (const autoplay::AttemptRecord& a : run.attempts) {
    throws += a.throws;
    failures += a.failures;
    apples += a.applesCollected;
    paid += a.continuesPaid;
    free += a.continuesFree;
    skips += a.skipped;
    knives += a.knifeApples > 0;
  }
  for (const autoplay::StageSummary& stage : autoplay::summariseStages(run.attempts)) stars += stage.stars;
  std::printf(
      "autoplay: %d stages, %zu attempts, %d throws, %d failures, %d apples, %d stars, %ld frames; skill %.2f, "
      "%d continues paid, %d free, %d skips, %d shop visits that bought\n",
      completed_, run.attempts.size(), throws, failures, apples, stars, frames_, settings_.skill, paid, free, skips,
      knives);
  std::fflush(stdout);
  engine::Platform::quit();
}
