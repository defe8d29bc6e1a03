#pragma once
// Plain geometry of the UI: an axis-aligned rectangle, the four corners of a turned or scaled
// element, and margins for stretched layouts. Like the canvas, y points down.
#include "engine/core/Math.h"

namespace engine::ui {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  constexpr bool empty() const { return !(width > 0 && height > 0); }
  constexpr bool contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  constexpr bool operator==(const Rect&) const = default;
};

// Corners in drawing order: top left, top right, bottom right, bottom left (before any turn).
struct Quad {
  Vec2 corners[4];

  // Inside or on an edge; a quad squashed to a line or a point (scale 0) contains nothing.
  bool contains(Vec2 point) const;
  // The smallest axis-aligned rectangle around the corners.
  Rect bounds() const;
};

struct Margins {
  float left = 0, top = 0, right = 0, bottom = 0;

  static constexpr Margins all(float margin) { return {margin, margin, margin, margin}; }
};

}  // namespace engine::ui
