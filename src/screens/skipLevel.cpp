#include "screens/skipLevel.h"

#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "gameplay/Keys.h"

using engine::Prefs;

namespace {
constexpr int kCostPerStage = 15;
constexpr int kNoSkipFromBalance = 100;  // the offer is not made to a player with this many apples
constexpr float kNoticeSeconds = 2.0f;
}  // namespace

void skipLevel::onEnable() {
  cost = kCostPerStage * Prefs::getInt(Keys::Stage);
  if (showcost) showcost->text = std::to_string(cost);
  Apple = Prefs::getInt(Keys::Apple);
  if (insufficient) insufficient->setActive(false);
  if (!offeredTo(Apple)) gameObject().setActive(false);
}

bool skipLevel::offeredTo(int balance) { return balance < kNoSkipFromBalance; }

void skipLevel::OnCLickSkip() {
  Apple = Prefs::getInt(Keys::Apple);
  if (Apple >= cost) return;
  if (coinYouHave) coinYouHave->text = std::to_string(Prefs::getInt(Keys::Apple));
  if (insufficient) insufficient->setActive(true);
  invoke("setFalse", kNoticeSeconds);
}

void skipLevel::OnSkip() {
  Apple -= cost;
  Prefs::setInt(Keys::Apple, Apple);
  Prefs::setInt(Keys::Stage, Prefs::getInt(Keys::Stage) + 1);
  engine::SceneManager::loadScene(0);
}

void skipLevel::setFalse() {
  if (insufficient) insufficient->setActive(false);
}
