/*
 * Tests points against a quad by the side of each edge they lie on, and finds the box around its
 * corners.
 */
#include "engine/ui/Rect.h"

#include <algorithm>

namespace engine::ui {
namespace {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

bool Quad::contains(Vec2 point) const {
  float twiceArea = 0;
  for (int i = 0; i < 4; ++i) twiceArea += cross(corners[i], corners[(i + 1) % 4]);
  if (std::abs(twiceArea) < 1e-6f) return false;
  // A mirrored element (negative scale) winds the other way round.
  float winding = twiceArea > 0 ? 1.0f : -1.0f;
  // The point must be on the inner side of all four edges; a cross product of zero is on the
  // edge's line and does not rule it out.
  for (int i = 0; i < 4; ++i) {
    Vec2 from = corners[i], to = corners[(i + 1) % 4];
    if (cross(to - from, point - from) * winding < 0) return false;
  }
  return true;
}

Rect Quad::bounds() const {
  Vec2 low = corners[0], high = corners[0];
  for (const Vec2& corner : corners) {
    low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
    high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace engine::ui
