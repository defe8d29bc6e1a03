#pragma once
// Where the 1080 x 1920 reference canvas sits in the window: scaled to fit and letterboxed.
// Canvas coordinates have their origin at the top left and y pointing down.
#include "engine/core/Math.h"

namespace engine {

struct CanvasViewport {
  static constexpr float kCanvasWidth = 1080.0f;
  static constexpr float kCanvasHeight = 1920.0f;

  float left = 0, top = 0;  // window pixels of the canvas's top-left corner
  float scale = 1;          // window pixels per canvas unit

  static CanvasViewport fit(int windowWidth, int windowHeight);
  Vec2 windowToCanvas(Vec2 windowPoint) const { return {(windowPoint.x - left) / scale, (windowPoint.y - top) / scale}; }
  Vec2 canvasToWindow(Vec2 canvasPoint) const { return {left + canvasPoint.x * scale, top + canvasPoint.y * scale}; }
};

}  // namespace engine
