/*
 * Sets up the grid on every enable from the stored highest stage, then turns a pressed label back
 * into a stage number. Both passes of onEnable reach their buttons through buttonOf, which hides
 * the reversed order of Stages. A press goes through StageChoice, which checks the number and
 * starts play.
 */
#include "screens/StageAllShower.h"

#include <algorithm>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/state/StoredNumbers.h"
#include "screens/StageChoice.h"

using engine::GameObject;

namespace {

constexpr engine::Colour kUnlocked{1, 1, 1, 1};

engine::ui::Text* labelOf(GameObject& button) {
  return button.childCount() > 0 ? button.child(0).getComponent<engine::ui::Text>() : nullptr;
}

void setInteractable(GameObject& button, bool interactable) {
  if (auto* press = button.getComponent<engine::ui::Button>()) press->interactable = interactable;
}

}  // namespace

// With 40 buttons, stage 1 is at index 39 and stage 40 at index 0. The range check comes before
// the subtraction, which would otherwise wrap around; an empty slot also gives null.
GameObject* StageAllShower::buttonOf(int stage) const {
  if (stage < 1 || static_cast<size_t>(stage) > Stages.size()) return nullptr;
  return Stages[Stages.size() - static_cast<size_t>(stage)].get();
}

void StageAllShower::onEnable() {
  const int unlocked = StoredNumbers::stage();
  const int count = static_cast<int>(Stages.size());
  for (int stage = 1; stage <= count; ++stage) {
    GameObject* button = buttonOf(stage);
    if (!button) {
      engine::Log::warning("stage grid: the button of stage " + std::to_string(stage) + " is missing");
      continue;
    }
    if (engine::ui::Text* label = labelOf(*button)) label->text = "LEVEL " + std::to_string(stage);
    if (stage > unlocked) setInteractable(*button, false);
  }
  // Past the grid's last stage every button is open and none is the highlighted one.
  for (int stage = 1; stage <= std::min(unlocked, count); ++stage) {
    GameObject* button = buttonOf(stage);
    if (!button) continue;
    setInteractable(*button, true);
    if (auto* image = button->getComponent<engine::ui::Image>()) image->setColour(kUnlocked);
  }
  if (GameObject* highest = buttonOf(unlocked))
    if (auto* animator = highest->getComponent<engine::Animator>()) animator->play("Level");
}

void StageAllShower::OnClick(const std::string& label) {
  // Strips leading characters found in the set "LEV ", so "LEVEL 12" leaves "12". When nothing
  // else is in the label the search gives npos, which min cuts to the length; readStage then
  // rejects the empty rest.
  std::string_view digits = label;
  digits.remove_prefix(std::min(digits.find_first_not_of("LEV "), digits.size()));
  if (auto stage = StageChoice::readStage(digits, label)) StageChoice::play(*stage);
}
