/*
 * Compares the row stretches gathered from convex shapes and rectangles with a slow test of each
 * pixel. A cover is started on an area, given its shapes and then finished, which yields the
 * stretches of all rows in one list with an index of where each row begins. The helpers look a
 * pixel up in that list and work out independently whether a shape holds its centre.
 */
#include "engine/render/CoverRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::CoverRows;
using engine::RowSpans;

// Row r owns the stretches from starts[r] up to starts[r + 1], and each stretch leaves out its
// last pixel. y must lie within the area, as it indexes starts; an x outside simply finds nothing.
bool covered(const RowSpans& spans, const SDL_Rect& area, int x, int y) {
  const size_t row = static_cast<size_t>(y - area.y);
  for (size_t each = spans.starts[row]; each < spans.starts[row + 1]; ++each)
    if (x >= spans.stretches[each].first && x < spans.stretches[each].last) return true;
  return false;
}

// Whether (px, py) lies inside the convex polygon (corners in either order around it).
bool insideConvex(const std::vector<CoverRows::Corner>& corners, double px, double py) {
  // The point is inside when it lies on the same side of every edge. For a square from (0, 0) to
  // (10, 10), the point (15, 5) gives +50 at the top edge but -50 at the right one, so it is
  // outside.
  int sign = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const CoverRows::Corner& a = corners[i];
    const CoverRows::Corner& b = corners[(i + 1) % corners.size()];
    const double cross = (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
    // A point on an edge's line takes no side there and the other edges decide, so points on the
    // outline count as inside.
    if (cross == 0) continue;
    const int side = cross > 0 ? 1 : -1;
    if (sign != 0 && side != sign) return false;
    sign = side;
  }
  return true;
}

std::vector<CoverRows::Corner> turnedSquare(double cx, double cy, double half, double degrees) {
  std::vector<CoverRows::Corner> corners;
  for (int k = 0; k < 4; ++k) {
    const double angle = (degrees + 45 + 90 * k) * 3.14159265358979 / 180;
    // half is half the side, so corners lie half * sqrt(2) from the centre; at 0 degrees the first
    // is (cx + half, cy + half).
    corners.push_back({cx + half * std::sqrt(2.0) * std::cos(angle), cy + half * std::sqrt(2.0) * std::sin(angle)});
  }
  return corners;
}

}  // namespace

TEST(CoverRows, HoldsEveryPixelWhoseCentreAShapeHoldsInOrderedStretchesApart) {
  const SDL_Rect area{10, 5, 120, 90};
  struct Case {
    const char* what;
    std::vector<std::vector<CoverRows::Corner>> shapes;
    std::vector<SDL_Rect> rects;
  };
  // The area starts at (10, 5), so mixing up rows with y shows. The second square reaches to about
  // x = 144, past the area's right edge at 130. The sliver is only about a pixel wide, and the
  // rect overlaps it on some rows.
  const Case cases[] = {
      {"a turned square inside the area", {turnedSquare(60, 50, 20, 30)}, {}},
      {"two apart on the same rows, one over the area's edge",
       {turnedSquare(30, 40, 12, 10), turnedSquare(125, 45, 15, 70)},
       {}},
      {"a sliver and a rect across it", {{{40.2, 20.1}, {41.1, 20.1}, {80.7, 70.9}, {79.9, 71.3}}}, {{50, 30, 30, 8}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CoverRows cover;
    cover.start(area);
    for (const auto& shape : c.shapes)
      cover.addConvex(shape.data(), static_cast<int>(shape.size()), {0, 0, 1000, 1000});
    for (const SDL_Rect& rect : c.rects) cover.addRect(rect);
    const RowSpans& spans = cover.finish();
    // One entry more than there are rows, so that the last row has an end too.
    ASSERT_EQ(spans.starts.size(), static_cast<size_t>(area.h) + 1);
    for (int y = area.y; y < area.y + area.h; ++y) {
      const size_t row = static_cast<size_t>(y - area.y);
      for (size_t each = spans.starts[row]; each < spans.starts[row + 1]; ++each) {
        const engine::RowStretch& stretch = spans.stretches[each];
        EXPECT_GE(stretch.first, area.x);
        EXPECT_LE(stretch.last, area.x + area.w);
        EXPECT_LT(stretch.first, stretch.last);
        if (each > spans.starts[row]) {
          // Strictly greater, so stretches that merely touch, such as 10 to 20 and 20 to 30, must
          // have been joined into one.
          EXPECT_GT(stretch.first, spans.stretches[each - 1].last) << "apart, in order";
        }
      }
      for (int x = area.x; x < area.x + area.w; ++x) {
        bool held = false;
        for (const auto& shape : c.shapes) held = held || insideConvex(shape, x + 0.5, y + 0.5);
        for (const SDL_Rect& rect : c.rects)
          held = held || (x >= rect.x && x < rect.x + rect.w && y >= rect.y && y < rect.y + rect.h);
        // Checked one way only: a cover may hold extra pixels along a shape's edge, but must not
        // miss one whose centre is inside.
        if (held) {
          ASSERT_TRUE(covered(spans, area, x, y)) << x << "," << y;
        }
      }
    }
  }
}

TEST(CoverRows, AShapeCoversNothingBeyondItsBounds) {
  const SDL_Rect area{0, 0, 100, 100};
  CoverRows cover;
  cover.start(area);
  const auto square = turnedSquare(50, 50, 30, 20);
  // The bounds lie wholly within the turned square, so the cover must be exactly their 20 x 10
  // pixels, checked both ways.
  cover.addConvex(square.data(), 4, {40, 45, 20, 10});
  const RowSpans& spans = cover.finish();
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      EXPECT_EQ(covered(spans, area, x, y), x >= 40 && x < 60 && y >= 45 && y < 55) << x << "," << y;
}
