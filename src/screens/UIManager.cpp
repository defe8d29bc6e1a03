/*
 * Sets up the screen at scene load from stored preferences and from calculation's static state,
 * which outlives reloads. start fills the labels and the knife images, then enters play at once if
 * calculation::Playing is set; otherwise the home menu waits for OnClickPlay. Both routes end in
 * startPlay, so they start a stage identically.
 */
#include "screens/UIManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/state/Keys.h"
#include "gameplay/state/StoredNumbers.h"
#include "gameplay/TargetRotation.h"
#include "gameplay/state/calculation.h"
#include "screens/StageManager.h"

using engine::Prefs;

namespace {
constexpr int kDefaultBackground = 4;
constexpr const char* kDefaultKnife = "Knife_13";
}  // namespace

void UIManager::awake() {
  if (!Prefs::hasKey(Keys::BackIndex)) Prefs::setInt(Keys::BackIndex, kDefaultBackground);
}

void UIManager::start() {
  Instance = this;
  // Must come before the labels and the free-life lookup: it makes the stored stage at least 1 and
  // gives calculation::Stage the value used in the key below.
  StageManager::loadCurrentStage();
  if (engine::present(*this, "Stage", Stage)) Stage->text = "Level " + std::to_string(StoredNumbers::stage());
  if (engine::present(*this, "Score", Score)) Score->text = "Overall_score " + std::to_string(Prefs::getInt(Keys::overallscore));
  if (!Prefs::hasKey(Keys::currentKnife)) Prefs::setString(Keys::currentKnife, kDefaultKnife);
  std::string chosen = Prefs::getString(Keys::currentKnife);
  // A stored name that is not in the catalogue is ignored, and the images keep the sprite they
  // already have.
  if (std::find(Knife.begin(), Knife.end(), chosen) != Knife.end()) showKnife(*this, chosen);

  // StageChoice::play and the result panel's Restart set this flag before reloading; Home clears
  // it.
  if (calculation::Playing) startPlay();

  if (engine::present(*this, "freeHtNo", freeHtNo)) freeHtNo->setActive(false);
  if (engine::present(*this, "freeHtYes", freeHtYes)) freeHtYes->setActive(false);
  // The key exists per stage, and its presence alone means the free life is used. Both indicators
  // are hidden first so that just one ends up showing.
  bool used = Prefs::hasKey(Keys::freeLife(calculation::Stage));
  if (engine::present(*this, "lifeLeft", lifeLeft)) lifeLeft->text = "Free Heart";
  if (used ? engine::present(*this, "freeHtNo", freeHtNo) : engine::present(*this, "freeHtYes", freeHtYes))
    (used ? freeHtNo : freeHtYes)->setActive(true);
}

void UIManager::startPlay() {
  if (engine::present(*this, "Target", Target)) Target->OnPlay();
  if (engine::present(*this, "levelPanel", levelPanel)) levelPanel->setActive(false);
  if (engine::present(*this, "MenuPanel", MenuPanel)) MenuPanel->setActive(false);
}

void UIManager::requiredRefs(engine::RequiredRefs& refs) const {
  requireKnifeImages(refs);
  refs.need("Stage", Stage);
  refs.need("Score", Score);
  refs.need("lifeLeft", lifeLeft);
  refs.need("freeHtYes", freeHtYes);
  refs.need("freeHtNo", freeHtNo);
  refs.need("Target", Target);
  refs.need("MenuPanel", MenuPanel);
  refs.need("levelPanel", levelPanel);
  refs.need("scoreText", scoreText);
}

void UIManager::OnClickPlay() { startPlay(); }

void UIManager::update() {
  // QuitPanel is optional, so it is tested directly and left out of requiredRefs. A second press
  // closes the panel again.
  if (!engine::Input::pressedThisFrame(engine::Key::Back) || !QuitPanel) return;
  QuitPanel->setActive(!QuitPanel->activeSelf());
}
