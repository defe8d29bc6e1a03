#pragma once
// Something to press. A press reaches a button when the topmost raycast target under it is the
// button's Image (or any target inside the button), and then its handlers run. A button that is
// not interactable, or whose component is disabled, looks dimmed and swallows presses. A click
// shrinks it for a moment as feedback.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Colour.h"

namespace engine::ui {

class Button : public Behaviour<Button> {
 public:
  // What the button's Image is multiplied by while it cannot be pressed.
  static constexpr Colour kDisabledTint{0.5f, 0.5f, 0.55f, 0.7f};

  bool interactable = true;
  std::function<void()> onClick;
  // Runs after onClick with the button's label as it reads at the click, so that one handler
  // can serve many buttons (stage buttons labelled "1", "2", ...).
  std::function<void(const std::string& label)> onClickWithLabel;

  bool isInteractable() const { return interactable && enabled(); }
  // What a press on the button does: the handlers run unless it is not interactable.
  void click();
  // The string of the first Text on the button or inside it; empty when there is none.
  std::string label() const;
  // 1 at rest; a little less just after a click.
  float feedbackScale() const;

 private:
  double clickedAt_ = -1;
};

}  // namespace engine::ui
