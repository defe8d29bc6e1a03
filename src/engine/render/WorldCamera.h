#pragma once
// The world's camera: orthographic, centred on world (0, 0), showing 10 world units of the
// canvas's height (192 canvas units per world unit). World y points up, canvas y down.
#include "engine/core/Math.h"
#include "engine/render/CanvasViewport.h"

namespace engine::WorldCamera {

constexpr float kUnitsHigh = 10.0f;
constexpr float kCanvasUnitsPerWorldUnit = CanvasViewport::kCanvasHeight / kUnitsHigh;

constexpr Affine2 worldToCanvas() {
  return {kCanvasUnitsPerWorldUnit, 0, 0, -kCanvasUnitsPerWorldUnit, CanvasViewport::kCanvasWidth / 2,
          CanvasViewport::kCanvasHeight / 2};
}
constexpr Vec2 toCanvas(Vec2 world) {
  return {CanvasViewport::kCanvasWidth / 2 + world.x * kCanvasUnitsPerWorldUnit,
          CanvasViewport::kCanvasHeight / 2 - world.y * kCanvasUnitsPerWorldUnit};
}

}  // namespace engine::WorldCamera
