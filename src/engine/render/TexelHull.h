#pragma once
// Where a raster's texels are not all clear: a convex outline of a few sides around every texel
// that shows, a texel's margin wider. A turned sprite's bounding square is mostly air (a disc's
// corners, the sides of a knife); the blitter leaves out the pixels outside the outline, whose
// texels are clear and change nothing, and a quad's reach shrinks to the outline's bounds.
#include <SDL2/SDL.h>

#include <array>

#include "engine/core/Math.h"

namespace engine {

class TexelHull {
 public:
  static constexpr int kSides = 16;
  static constexpr int kTexelsWorthOutlining = 128 * 128;

  // A point in texels: u across the raster, v down it; texel (i, j) covers [i, i + 1) x [j, j + 1).
  struct Point {
    double u = 0, v = 0;
  };

  // The outline of a 32-bit ARGB surface's texels whose alpha is not 0; empty when it has none.
  static TexelHull of(const SDL_Surface& surface);
  // Whether a raster of that size is worth an outline: a small one's clear texels cost less to
  // draw than narrowing each of its rows to the outline's sides.
  static bool worthMaking(const SDL_Surface& surface) { return surface.w * surface.h >= kTexelsWorthOutlining; }

  bool empty() const { return empty_; }
  // Side k keeps the points p with normal(k) . p <= limit(k).
  static Point normal(int side);
  double limit(int side) const { return limits_[static_cast<size_t>(side)]; }
  // The outline's corners, side k's and side k + 1's meeting point.
  const std::array<Point, kSides>& corners() const { return corners_; }

  // The corners in window pixels (x in u, y in v) when `unitToPixels` maps the raster (`width`
  // x `height` texels) as blitAffine does.
  std::array<Point, kSides> cornersIn(const Affine2& unitToPixels, int width, int height) const;
  // The whole pixels that the outline may reach so, rounded outwards; empty for an empty outline.
  SDL_Rect reach(const Affine2& unitToPixels, int width, int height) const;

 private:
  bool empty_ = true;
  std::array<double, kSides> limits_{};
  std::array<Point, kSides> corners_{};
};

}  // namespace engine
