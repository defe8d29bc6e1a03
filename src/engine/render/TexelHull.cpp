#include "engine/render/TexelHull.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/render/AffineBlit.h"
#include "engine/render/PixelRows.h"

namespace engine {
namespace {

// Each side stands this far (in texels) beyond the texels it holds: the blitter's texel steps
// are fixed-point, a few hundredths of a texel away from the exact ones over a row.
constexpr double kMarginTexels = 1;

}  // namespace

TexelHull::Point TexelHull::normal(int side) {
  static const std::array<Point, kSides> normals = [] {
    std::array<Point, kSides> made;
    for (int k = 0; k < kSides; ++k) {
      const double angle = 2 * std::numbers::pi * k / kSides;
      made[static_cast<size_t>(k)] = {std::cos(angle), std::sin(angle)};
    }
    return made;
  }();
  return normals[static_cast<size_t>(side)];
}

TexelHull TexelHull::of(const SDL_Surface& surface) {
  TexelHull hull;
  std::array<Point, kSides> normals;
  for (int side = 0; side < kSides; ++side) normals[static_cast<size_t>(side)] = normal(side);
  hull.limits_.fill(-HUGE_VAL);
  for (int row = 0; row < surface.h; ++row) {
    const std::uint32_t* texels = rowOf(surface, row);
    int first = 0, last = surface.w;
    while (first < last && texels[first] >> 24 == 0) ++first;
    while (last > first && texels[last - 1] >> 24 == 0) --last;
    if (first == last) continue;
    hull.empty_ = false;
    // A row's texels reach furthest, in any direction, at the corners of its first or last one.
    const Point ends[4] = {{static_cast<double>(first), static_cast<double>(row)},
                           {static_cast<double>(first), row + 1.0},
                           {static_cast<double>(last), static_cast<double>(row)},
                           {static_cast<double>(last), row + 1.0}};
    for (size_t side = 0; side < kSides; ++side)
      for (const Point& end : ends)
        hull.limits_[side] = std::max(hull.limits_[side], normals[side].u * end.u + normals[side].v * end.v);
  }
  if (hull.empty_) return hull;
  for (double& limit : hull.limits_) limit += kMarginTexels;
  // Every side touches the texels, so neighbouring sides meet at the outline's corners.
  const double crossing = std::sin(2 * std::numbers::pi / kSides);
  for (size_t side = 0; side < kSides; ++side) {
    const size_t next = (side + 1) % kSides;
    const Point& n = normals[side];
    const Point& m = normals[next];
    const double h = hull.limits_[side], k = hull.limits_[next];
    hull.corners_[side] = {(h * m.v - k * n.v) / crossing, (n.u * k - m.u * h) / crossing};
  }
  return hull;
}

std::array<TexelHull::Point, TexelHull::kSides> TexelHull::cornersIn(const Affine2& unitToPixels, int width,
                                                                     int height) const {
  std::array<Point, kSides> placed;
  for (size_t corner = 0; corner < kSides; ++corner) {
    const double x = corners_[corner].u / width - 0.5, y = 0.5 - corners_[corner].v / height;
    placed[corner] = {unitToPixels.a * x + unitToPixels.c * y + unitToPixels.tx,
                      unitToPixels.b * x + unitToPixels.d * y + unitToPixels.ty};
  }
  return placed;
}

SDL_Rect TexelHull::reach(const Affine2& unitToPixels, int width, int height) const {
  if (empty_ || width <= 0 || height <= 0) return {};
  double left = HUGE_VAL, right = -HUGE_VAL, top = HUGE_VAL, bottom = -HUGE_VAL;
  for (const Point& corner : cornersIn(unitToPixels, width, height)) {
    left = std::min(left, corner.u);
    right = std::max(right, corner.u);
    top = std::min(top, corner.v);
    bottom = std::max(bottom, corner.v);
  }
  // A pixel more on each side than the corners' bounds.
  return wholePixelsAround(left, top, right, bottom, 1.0);
}

}  // namespace engine
