#include "engine/render/CanvasViewport.h"

#include <algorithm>
#include <cmath>

namespace engine {

CanvasViewport CanvasViewport::fit(int windowWidth, int windowHeight) {
  // A minimised window reports zero pixels; a one-pixel canvas keeps the mapping finite.
  float width = static_cast<float>(std::max(windowWidth, 1));
  float height = static_cast<float>(std::max(windowHeight, 1));
  float scale = std::min(width / kCanvasWidth, height / kCanvasHeight);
  // Whole-pixel offsets keep the canvas edges crisp; the two bars then differ by a pixel at most.
  return {std::floor((width - kCanvasWidth * scale) / 2), std::floor((height - kCanvasHeight * scale) / 2), scale};
}

}  // namespace engine
