/*
 * Turns pointer presses into actions on UI elements. A press goes first to an open drop-down list;
 * otherwise the topmost target under it is found, and the walk goes up from there to the nearest
 * Button or Dropdown. Presses that hit no target are collected in one shared list, which the next
 * routing call clears, so it must be read before then.
 */
#include "engine/ui/PointerRouting.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

std::vector<Vec2> unclaimed;

template <class Graphic>
bool targets(const Component& component) {
  const Graphic* graphic = componentAs<Graphic>(component);
  return graphic && graphic->raycastTarget && component.isActiveAndEnabled();
}

bool isRaycastTarget(const GameObject& element) {
  for (const auto& component : element.components())
    if (targets<Image>(*component) || targets<Text>(*component)) return true;
  return false;
}

}  // namespace

GameObject* raycast(const Scene& scene, Vec2 canvasPoint) {
  // Each later hit overwrites the earlier one, so the last element walked wins.
  GameObject* topmost = nullptr;
  forEachElement(scene, Pose::Laid, [&](GameObject& element, const Frame& frame) {
    // The cheap test first: most elements lie elsewhere, and their components need no look.
    if (frame.contains(canvasPoint) && isRaycastTarget(element)) topmost = &element;
  });
  return topmost;
}

bool routePress(Scene& scene, Vec2 canvasPoint) {
  if (Dropdown* list = Dropdown::opened()) {
    int row = list->rowAt(canvasPoint);
    list->close();
    if (row >= 0) list->setValue(row);
    return true;
  }
  GameObject* hit = raycast(scene, canvasPoint);
  if (!hit) return false;
  // The hit may be a button's label, with the Button on its parent. A Canvas object's own controls
  // are still checked before the walk stops there.
  for (GameObject* node = hit; node; node = node->parent()) {
    if (Button* button = node->getComponent<Button>()) {
      button->click();
      return true;
    }
    if (Dropdown* dropdown = node->getComponent<Dropdown>()) {
      dropdown->open();
      return true;
    }
    if (node->getComponent<Canvas>()) break;
  }
  return true;
}

void routePointerPresses(Scene& scene) {
  unclaimed.clear();
  // A copy: handlers may run code that touches input.
  std::vector<Vec2> presses = Input::pointerPresses();
  for (Vec2 press : presses)
    if (!routePress(scene, press)) unclaimed.push_back(press);
}

const std::vector<Vec2>& unclaimedPresses() { return unclaimed; }

}  // namespace engine::ui
