#include "engine/ui/RoundedRectRaster.h"

#include <cmath>
#include <cstdint>

namespace engine::ui {
namespace {

// The shape's edges are at 0.5 and length + 0.5; pixel i is centred at i + 0.5.
SliceAxis sliceAxis(int length, float radius) {
  const int extent = length + 1;
  // A pixel whose centre is half a pixel or more inside the straight part of the side is
  // covered like every other such pixel, whatever the corners do.
  const int first = static_cast<int>(std::ceil(radius + 0.5f));
  const int end = static_cast<int>(std::floor(static_cast<float>(length) - radius - 0.5f)) + 1;
  if (end - first <= kTilePixels) return {extent, extent, 0};
  return {extent, first, end - first};
}

// The length of (x, y), both at least 0. Beside the corners one of them is 0, and the length is
// the other, as std::hypot would give it, without its cost.
float length(float x, float y) {
  if (x == 0.0f) return y;
  if (y == 0.0f) return x;
  return std::hypot(x, y);
}

// How much of the pixel centred at (x, y) (window pixels from the shape's centre) the shape
// covers: the signed distance to the outline, ramped over the pixel that straddles it.
float coverage(float x, float y, float halfWidth, float halfHeight, float radius) {
  float qx = std::abs(x) - (halfWidth - radius), qy = std::abs(y) - (halfHeight - radius);
  float distance = length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
  return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// The alpha of a pixel `covered` by the shape; a whole or no pixel needs no rounding.
std::uint32_t coveredAlpha(float covered, std::uint32_t alpha) {
  if (covered >= 1.0f) return alpha;
  if (covered <= 0.0f) return 0;
  return static_cast<std::uint32_t>(std::lround(covered * static_cast<float>(alpha)));
}

}  // namespace

RoundedRectSlices RoundedRectSlices::of(const RoundedRectLook& look) {
  return {sliceAxis(look.width, look.radius), sliceAxis(look.height, look.radius)};
}

SurfacePtr rasteriseRoundedRect(const RoundedRectLook& look, const RoundedRectSlices& slices) {
  const int width = slices.x.rasterLength(), height = slices.y.rasterLength();
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  const float halfWidth = static_cast<float>(look.width) / 2, halfHeight = static_cast<float>(look.height) / 2;
  const std::uint32_t colour = look.colour & 0x00ffffffu, alpha = look.colour >> 24;
  for (int row = 0; row < height; ++row) {
    const float y = static_cast<float>(slices.y.shapePixel(row)) - halfHeight;
    auto* pixel = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                   static_cast<std::ptrdiff_t>(row) * surface->pitch);
    for (int column = 0; column < width; ++column, ++pixel) {
      const float x = static_cast<float>(slices.x.shapePixel(column)) - halfWidth;
      const float covered = coverage(x, y, halfWidth, halfHeight, look.radius);
      *pixel = coveredAlpha(covered, alpha) << 24 | colour;
    }
  }
  return surface;
}

}  // namespace engine::ui
