#pragma once
// Keys and pointer presses of the current frame. Platform events and test injections are
// queued and become "this frame's" input when the frame begins.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class Key { Back, Space, Down };

namespace Input {

bool pressedThisFrame(Key key);
// Presses of the primary pointer (left mouse button or a touch) in canvas coordinates
// (1080 x 1920, origin at the top left), in the order they happened.
const std::vector<Vec2>& pointerPresses();

void queueKey(Key key);
void queuePointerPress(Vec2 canvasPoint);
// Called by the application at the start of each frame.
void beginFrame();
void reset();

}  // namespace Input
}  // namespace engine
