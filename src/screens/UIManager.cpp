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
  StageManager::loadCurrentStage();
  if (Stage) Stage->text = "Level " + std::to_string(StoredNumbers::stage());
  if (Score) Score->text = "Overall_score " + std::to_string(Prefs::getInt(Keys::overallscore));
  if (!Prefs::hasKey(Keys::currentKnife)) Prefs::setString(Keys::currentKnife, kDefaultKnife);
  std::string chosen = Prefs::getString(Keys::currentKnife);
  if (std::find(Knife.begin(), Knife.end(), chosen) != Knife.end()) showKnife(chosen);

  if (calculation::Playing) startPlay();

  if (freeHtNo) freeHtNo->setActive(false);
  if (freeHtYes) freeHtYes->setActive(false);
  bool used = Prefs::hasKey(Keys::freeLife(calculation::Stage));
  if (lifeLeft) lifeLeft->text = "Free Heart";
  engine::Ref<engine::GameObject>& indicator = used ? freeHtNo : freeHtYes;
  if (indicator) indicator->setActive(true);
}

void UIManager::showKnife(const std::string& sprite) {
  if (MainKnife) MainKnife->sprite = sprite;
  if (MenuKnife) MenuKnife->sprite = sprite;
  if (TopKnife) TopKnife->sprite = sprite;
}

void UIManager::startPlay() {
  if (Target) Target->OnPlay();
  if (levelPanel) levelPanel->setActive(false);
  if (MenuPanel) MenuPanel->setActive(false);
}

void UIManager::OnClickPlay() { startPlay(); }

void UIManager::update() {
  if (!engine::Input::pressedThisFrame(engine::Key::Back) || !QuitPanel) return;
  QuitPanel->setActive(!QuitPanel->activeSelf());
}
