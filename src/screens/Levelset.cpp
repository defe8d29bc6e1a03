/*
 * Fills one page of stage buttons when shown. The page name gives the first stage, each child's
 * index is added to it, and the stored stage decides which buttons can be pressed. Stars are
 * switched on for unlocked stages only and are not switched off here; a page with another name is
 * left as it is.
 */
#include "screens/Levelset.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/state/Keys.h"
#include "gameplay/state/StoredNumbers.h"

using engine::GameObject;

namespace {

constexpr int kStagesPerPage = 12;
constexpr size_t kStarHolder = 2;
constexpr size_t kLabel = 3;

// The first stage of the page named "1" to "4"; 0 for any other name.
int firstStageOf(const std::string& page) {
  if (page.size() != 1 || page[0] < '1' || page[0] > '4') return 0;
  // Page "3" gives 2 * 12 + 1 = 25.
  return (page[0] - '1') * kStagesPerPage + 1;
}

void showStars(GameObject& holder, int stage) {
  const int stars = engine::Prefs::getInt(Keys::stageStar(stage));
  const int marks = static_cast<int>(holder.childCount());
  // With 5 stars stored and 3 marks this warns and the loop lights 3; a negative count lights
  // none.
  if (stars < 0 || stars > marks)
    engine::Log::warning("stage " + std::to_string(stage) + " has " + std::to_string(stars) +
                         " stars stored; its button shows " + std::to_string(marks) + " at most");
  for (int mark = 0; mark < stars && mark < marks; ++mark) holder.child(static_cast<size_t>(mark)).setActive(true);
}

}  // namespace

void Levelset::onEnable() {
  const int first = firstStageOf(gameObject().name);
  if (first == 0) return;
  const int unlocked = StoredNumbers::stage();
  for (size_t i = 0; i < gameObject().childCount(); ++i) {
    GameObject& button = gameObject().child(i);
    // The child at index 4 of page "2" is stage 13 + 4 = 17; a skipped child still uses up its
    // number.
    const int stage = first + static_cast<int>(i);
    auto* press = button.getComponent<engine::ui::Button>();
    // More than kLabel children are needed for both fixed indexes used below to exist.
    if (!press || button.childCount() <= kLabel) {
      engine::Log::warning("stage page \"" + gameObject().name + "\": child \"" + button.name +
                           "\" is not a stage button with stars and a label");
      continue;
    }
    if (auto* label = button.child(kLabel).getComponent<engine::ui::Text>()) label->text = std::to_string(stage);
    press->interactable = stage <= unlocked;
    if (press->interactable) showStars(button.child(kStarHolder), stage);
  }
}
