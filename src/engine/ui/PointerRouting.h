#pragma once
// Pointer presses reach the UI before the frame's updates. Each press goes to the topmost shown
// raycast target under it (later in hierarchy order is on top): inside an interactable Button it
// clicks the button, inside a Dropdown it opens the list, and any other target (a panel's
// background) just stops it, so nothing under it is pressed. An open drop-down list is above
// everything: a press on an entry picks it, anywhere else closes the list. Presses are handled
// one at a time against the UI as the previous press's handlers left it.
#include <vector>

#include "engine/core/Scene.h"

namespace engine::ui {

// Step 3 of the frame: every press of Input::pointerPresses() in order.
void routePointerPresses(Scene& scene);
// One press in canvas coordinates; true when the UI took it.
bool routePress(Scene& scene, Vec2 canvasPoint);
// The topmost shown raycast target under a canvas point, or null.
GameObject* raycast(const Scene& scene, Vec2 canvasPoint);
// The presses of the last routed frame that the UI did not take: taps meant for the game itself
// (a tap on the pause button must not also throw a knife).
const std::vector<Vec2>& unclaimedPresses();

}  // namespace engine::ui
