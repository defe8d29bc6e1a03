#pragma once
// Keys and pointer presses of the current frame. Platform events and test injections are
// queued and become "this frame's" input when the frame begins.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The keys a game can ask about. Back is Escape on a keyboard and the back button on a phone.
enum class Key {
  Back, Space, Enter, Tab, Backspace, Up, Down, Left, Right,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
};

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
