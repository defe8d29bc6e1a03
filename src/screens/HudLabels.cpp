/*
 * Keeps two labels in step with stored numbers by polling on each update; an object without a Text
 * is left alone.
 */
#include "screens/HudLabels.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "gameplay/state/Keys.h"
#include "gameplay/state/StoredNumbers.h"

void showAppleBalance(engine::GameObject& label) {
  auto* Apple = label.getComponent<engine::ui::Text>();
  if (!Apple) return;
  std::string balance = std::to_string(StoredNumbers::apples());
  if (Apple->text != balance) Apple->text = balance;
}

void AppleCounter::update() { showAppleBalance(gameObject()); }

void score::update() {
  // The stored score is read again only when the preferences' change count has moved; in between
  // the kept value is shown.
  if (engine::Prefs::changeCount() != readChanges_) {
    readChanges_ = engine::Prefs::changeCount();
    stored_ = engine::Prefs::getInt(Keys::overallscore);
  }
  if (auto* ScoreText = gameObject().getComponent<engine::ui::Text>()) ScoreText->text = std::to_string(stored_);
}
