#pragma once
// Which SDL events are presses of the game's one pointer, and where they land on the canvas.
#include <SDL2/SDL.h>

#include <optional>

#include "engine/core/Math.h"

namespace engine {

// The window as events see it: its size in points (mouse coordinates) and in drawn pixels,
// which differ on high-density screens.
struct WindowSize {
  int pointsWide = 0, pointsHigh = 0;
  int pixelsWide = 0, pixelsHigh = 0;
};

// A left mouse button press or a touch, in canvas coordinates. Nothing for any other event,
// for the mouse presses SDL makes up from touches (the touch itself already counts), and for
// presses in the letterbox bars.
std::optional<Vec2> canvasPress(const SDL_Event& event, const WindowSize& window);

}  // namespace engine
