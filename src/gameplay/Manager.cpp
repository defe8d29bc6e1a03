/*
 * Runs a phase from its first knife to its result. TargetRotation sets KnifeNum and calls
 * createKnife, which is called again after each arrival and declares the win once the knives run
 * out. SetOn then turns Win into a game over, a reload for the next phase or a completed stage.
 * Phase, stage and score live in calculation, outside this object, while best score, stage and
 * apples are stored through Prefs.
 */
#include "gameplay/Manager.h"

#include <string_view>

#include "audio/soundManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/RequiredRefs.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "gameplay/Knife.h"
#include "gameplay/TargetRotation.h"
#include "gameplay/state/Keys.h"
#include "gameplay/state/StoredNumbers.h"
#include "gameplay/state/calculation.h"
#include "screens/ScencManager.h"
#include "screens/UIManager.h"
#include "screens/WinPanel.h"

using engine::Prefs;

namespace {
constexpr int kIconSlots = 9;
constexpr float kPhaseResultDelay = 1.2f;
constexpr int kFirstRunApples = 20;
constexpr int kTestModeStage = 20;

void show(const engine::Component& owner, std::string_view field, const engine::Ref<engine::GameObject>& object,
          bool shown) {
  if (engine::present(owner, field, object)) object->setActive(shown);
}
}  // namespace

// invoke finds methods by these names, so each one called with a delay, here or from another
// class, must be registered.
Manager::Manager() {
  invokable("createKnife", &Manager::createKnife);
  invokable("SetOn", &Manager::SetOn);
  invokable("trueTap", &Manager::trueTap);
}

void Manager::awake() {
  // The key's presence, not its value: an odd value under it reads 0 and must not grant the
  // first-run apples again over the balance.
  if (!Prefs::hasKey(Keys::FirstTime)) {
    Prefs::Batch grant;
    Prefs::setInt(Keys::Apple, kFirstRunApples);
    Prefs::setInt(Keys::FirstTime, 1);
  }
  // The template stays hidden; createKnife activates only its clones.
  show(*this, "Knife", Knife, false);
  Instance = this;
  if (IsTest) Prefs::setInt(Keys::Stage, kTestModeStage);
}

void Manager::onApplicationFocus(bool focus) { isFocus = focus; }

void Manager::OnTap() {
  if (pause) return;
  if (Movement* holder = Movement::Instance.get())
    if (holder->Knife)
      if (auto* ready = holder->Knife->getComponent<::Knife>()) ready->OnTap();
}

void Manager::trueTap() { TapAfterscnds = true; }

// Takes one knife from the count and hands it out, or wins the phase when none is left. With 7
// knives the first call leaves 6 and the seventh leaves 0; that last knife's arrival finds 0 and
// breaks the target, and the call after it reaches -1 and wins.
void Manager::createKnife() {
  KnifeNum -= 1;
  if (KnifeNum >= 0) {
    calculation::TatalKnifeByPhase += 1;
    // KnifeNum, already lowered, is also the icon slot to clear: the first of 7 knives clears slot
    // 6. A count beyond the icon row simply has no icon.
    if (KnifeNum < static_cast<int>(KnifeImage.size()))
      show(*this, "KnifeImage", KnifeImage[static_cast<size_t>(KnifeNum)], false);
    if (engine::present(*this, "Knife", Knife)) scene().instantiate(*Knife).setActive(true);
    return;
  }
  // The panel needs every apple collected and every knife handed out landed. A continue hands out
  // an extra knife for the missed one, so 8 handed out against 7 landed no longer qualifies.
  if (calculation::TatalAppleByPhase == calculation::GainAppleByPhase &&
      calculation::TatalKnifeByPhase == calculation::GainKnifeByPhase) {
    show(*this, "GreatPanel", GreatPanel, true);
    soundManager::playUnlessMuted(&soundManager::GreatJob);
  }
  Win = true;
  invoke("SetOn", kPhaseResultDelay);
  calculation::Level += 1;
  soundManager::playUnlessMuted(&soundManager::up);
  if (TargetRotation* target = TargetRotation::Instance.get())
    if (auto* animator = target->gameObject().getComponent<engine::Animator>()) animator->play("OnFaseUP");
}

// Hides the slots the phase does not use. It expects createKnife to have run once: for 7 knives
// KnifeNum is 6, so the loop runs twice and hides slots 8 and 7.
void Manager::SetupKnifeHide() {
  for (int i = 0; i < kIconSlots - 1 - KnifeNum; ++i) {
    size_t slot = static_cast<size_t>(kIconSlots - 1 - i);
    if (slot < KnifeImage.size()) show(*this, "KnifeImage", KnifeImage[slot], false);
    if (slot < KnifeImageBack.size()) show(*this, "KnifeImageBack", KnifeImageBack[slot], false);
  }
}

namespace {
void recordBestScore() {
  if (calculation::score > Prefs::getInt(Keys::Score)) Prefs::setInt(Keys::Score, calculation::score);
}
}  // namespace

void Manager::SetOn() {
  // While the continue offer is open the result is held back.
  if (engine::present(*this, "FillTimmer", FillTimmer) && FillTimmer->activeSelf()) return;
  if (!Win) {
    calculation::Phase = 0;
    // Recorded now because, with Phase back at 0, the next OnPlay clears the score.
    recordBestScore();
    show(*this, "GameOverPanel", GameOverPanel, true);
    return;
  }
  calculation::Phase += 1;
  // Phases run from 0 to 3, so reaching 4 completes the stage; before that the scene reloads for
  // the next phase.
  if (calculation::Phase == 4) return completeStage();
  recordBestScore();
  calculation::Playing = true;
  if (ScencManager* reloader = ScencManager::instance.get()) reloader->ReStart();
}

// The best score, "Stage", the grade the result panel stores and, after the last stage, the
// knives it unlocks reach the file together. "Stage" is written once, with its final value.
void Manager::completeStage() {
  Prefs::Batch completion;
  recordBestScore();
  const bool allCompleted = calculation::Stage >= StoredNumbers::kLastStage;
  calculation::Stage = allCompleted ? StoredNumbers::kLastStage : calculation::Stage + 1;
  calculation::Phase = 0;
  // Replaying an old stage must not lower the progress: with 12 stored, finishing stage 5 gives 6
  // and writes nothing.
  if (allCompleted || calculation::Stage > StoredNumbers::stage()) StoredNumbers::setStage(calculation::Stage);
  // The grade is set before the panel is shown, so it is in place when the panel becomes active.
  if (allCompleted)
    if (auto* results = engine::present(*this, "WinPanel", WinPanel) ? WinPanel->getComponent<::WinPanel>() : nullptr)
      results->win = 2;
  show(*this, "WinPanel", WinPanel, true);
}

// The added knife is taken off again by createKnife, so KnifeNum ends where it was and the missed
// knife is replaced without shortening the phase.
void Manager::continueWithOneMoreKnife() {
  if (Manager* current = Instance.get()) current->pause = false;
  show(*this, "Target", Target, true);
  KnifeNum += 1;
  invoke("createKnife", 0);
}

void Manager::OnCLickBuy() {
  Prefs::Batch payment;
  // The price is widened to 64 bits before it is negated, and the payment is an addition of a
  // negative amount.
  StoredNumbers::addApples(-std::int64_t{calculation::Apple_Over});
  continueWithOneMoreKnife();
}

void Manager::OnCLickFree() {
  continueWithOneMoreKnife();
  // Free lives are kept per stage, so this uses up the one of the current stage only.
  Prefs::setInt(Keys::freeLife(calculation::Stage), 0);
  // The heart is gone at once: the indicator shows it in this very frame.
  if (UIManager* screens = UIManager::Instance.get()) {
    if (engine::present(*screens, "lifeLeft", screens->lifeLeft)) screens->lifeLeft->text = "No life left";
    show(*screens, "freeHtYes", screens->freeHtYes, false);
    show(*screens, "freeHtNo", screens->freeHtNo, true);
  }
}

void Manager::requiredRefs(engine::RequiredRefs& refs) const {
  refs.need("Knife", Knife);
  refs.need("WinPanel", WinPanel);
  refs.need("GameAd", GameAd);
  refs.need("GameOverPanel", GameOverPanel);
  refs.need("FillTimmer", FillTimmer);
  refs.need("Target", Target);
  refs.needEach("KnifeImage", KnifeImage);
  refs.needEach("KnifeImageBack", KnifeImageBack);
  refs.need("GreatPanel", GreatPanel);
}
