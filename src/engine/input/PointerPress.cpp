/*
 * Converts a mouse or touch press to drawn pixels, then has CanvasViewport map that pixel to the
 * canvas.
 */
#include "engine/input/PointerPress.h"

#include <algorithm>

#include "engine/render/CanvasViewport.h"

namespace engine {

std::optional<Vec2> canvasPress(const SDL_Event& event, const WindowSize& window) {
  Vec2 pixel;
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
    // Mouse positions are in points: in a window 400 points and 800 pixels wide, x 100 becomes
    // pixel 200. The floor of 1 avoids dividing by zero.
    float perPointX = static_cast<float>(window.pixelsWide) / static_cast<float>(std::max(window.pointsWide, 1));
    float perPointY = static_cast<float>(window.pixelsHigh) / static_cast<float>(std::max(window.pointsHigh, 1));
    pixel = {static_cast<float>(event.button.x) * perPointX, static_cast<float>(event.button.y) * perPointY};
  } else if (event.type == SDL_FINGERDOWN) {
    // Touches come as fractions of the window.
    pixel = {event.tfinger.x * static_cast<float>(window.pixelsWide),
             event.tfinger.y * static_cast<float>(window.pixelsHigh)};
  } else {
    return std::nullopt;
  }
  Vec2 canvas = CanvasViewport::fit(window.pixelsWide, window.pixelsHigh).windowToCanvas(pixel);
  // Points exactly on the canvas edges count as inside.
  bool inside = canvas.x >= 0 && canvas.x <= CanvasViewport::kCanvasWidth && canvas.y >= 0 &&
                canvas.y <= CanvasViewport::kCanvasHeight;
  if (!inside) return std::nullopt;
  return canvas;
}

}  // namespace engine
