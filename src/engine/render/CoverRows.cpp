/*
 * Turns polygons and rectangles into sorted, separate runs of covered pixels for each row of an
 * area. start() sets the area and forgets earlier shapes, so it comes first; addConvex() and
 * addRect() then append one stretch a row to a shared flat list, and finish() gathers, sorts and
 * joins the stretches of each row. Stretches are half-open: `first` is covered, `last` is not.
 */
#include "engine/render/CoverRows.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Both clamp before the cast, as a double outside int's range has no defined conversion; the 1
// that callers add or subtract then still fits.
int wholeAtMost(double value) { return static_cast<int>(std::clamp(std::floor(value), -1e9, 1e9)); }
int wholeAtLeast(double value) { return static_cast<int>(std::clamp(std::ceil(value), -1e9, 1e9)); }

}  // namespace

void CoverRows::start(const SDL_Rect& area) {
  area_ = area;
  shapes_.clear();
  stretches_.clear();
}

void CoverRows::addConvex(const Corner* corners, int count, const SDL_Rect& bounds) {
  SDL_Rect within{};
  if (count < 1 || SDL_IntersectRect(&bounds, &area_, &within) == SDL_FALSE) return;
  double top = corners[0].y, bottom = top;
  for (int i = 0; i < count; ++i) {
    if (!std::isfinite(corners[i].x) || !std::isfinite(corners[i].y)) {
      addRect(within);  // no telling where it lies: all it may reach
      return;
    }
    top = std::min(top, corners[i].y);
    bottom = std::max(bottom, corners[i].y);
  }
  const int firstRow = std::max(within.y, wholeAtMost(top));
  // The extra row takes in a bottom that lies exactly on a row's edge: top 2.3 and bottom 4.0 give
  // rows 2, 3 and 4.
  const int lastRow = std::min(within.y + within.h, wholeAtLeast(bottom) + 1);
  if (firstRow >= lastRow) return;
  const size_t rows = static_cast<size_t>(lastRow - firstRow);
  // Left beyond right marks a row that no edge has reached yet.
  left_.assign(rows, HUGE_VAL);
  right_.assign(rows, -HUGE_VAL);
  // Each edge widens the rows it crosses to the ends of its piece within each row's height.
  for (int i = 0; i < count; ++i) {
    const Corner& from = corners[i];
    const Corner& to = corners[(i + 1) % count];
    const double low = std::min(from.y, to.y), high = std::max(from.y, to.y);
    const int edgeFirst = std::max(firstRow, wholeAtMost(low)), edgeLast = std::min(lastRow, wholeAtLeast(high) + 1);
    for (int row = edgeFirst; row < edgeLast; ++row) {
      // An edge from (0, 0) to (10, 10) crosses row 3 from y 3 to 4, so it reaches x 3 to 4, which
      // alone would be stored as [2, 5). A level edge has no slope to divide by and gives both its
      // ends.
      const double pieceTop = std::clamp(static_cast<double>(row), low, high);
      const double pieceBottom = std::clamp(row + 1.0, low, high);
      auto xAt = [&](double y) {
        return high == low ? from.x : from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
      };
      const double a = high == low ? std::min(from.x, to.x) : xAt(pieceTop);
      const double b = high == low ? std::max(from.x, to.x) : xAt(pieceBottom);
      const size_t index = static_cast<size_t>(row - firstRow);
      left_[index] = std::min({left_[index], a, b});
      right_[index] = std::max({right_[index], a, b});
    }
  }
  shapes_.push_back({firstRow, lastRow, stretches_.size()});
  for (size_t index = 0; index < rows; ++index) {
    RowStretch stretch;
    if (left_[index] <= right_[index]) {
      stretch.first = std::max(within.x, wholeAtMost(left_[index]) - 1);
      stretch.last = std::min(within.x + within.w, wholeAtLeast(right_[index]) + 1);
    }
    stretches_.push_back(stretch);
  }
}

void CoverRows::addRect(const SDL_Rect& rect) {
  SDL_Rect within{};
  if (SDL_IntersectRect(&rect, &area_, &within) == SDL_FALSE) return;
  shapes_.push_back({within.y, within.y + within.h, stretches_.size()});
  stretches_.insert(stretches_.end(), static_cast<size_t>(within.h), RowStretch{within.x, within.x + within.w});
}

const RowSpans& CoverRows::finish() {
  spans_.starts.clear();
  spans_.stretches.clear();
  for (int row = area_.y; row < area_.y + area_.h; ++row) {
    spans_.starts.push_back(spans_.stretches.size());
    row_.clear();
    for (const Shape& shape : shapes_) {
      if (row < shape.firstRow || row >= shape.lastRow) continue;
      const RowStretch& stretch = stretches_[shape.firstStretch + static_cast<size_t>(row - shape.firstRow)];
      if (stretch.first < stretch.last) row_.push_back(stretch);
    }
    std::sort(row_.begin(), row_.end(), [](const RowStretch& a, const RowStretch& b) { return a.first < b.first; });
    for (const RowStretch& stretch : row_) {
      // The size check keeps a stretch from joining one of the row before. [2, 5) and [5, 9)
      // touch, so they become [2, 9).
      const bool joins = spans_.stretches.size() > spans_.starts.back() && spans_.stretches.back().last >= stretch.first;
      if (joins) {
        spans_.stretches.back().last = std::max(spans_.stretches.back().last, stretch.last);
      } else {
        spans_.stretches.push_back(stretch);
      }
    }
  }
  // Closes the last row, whose stretches end here.
  spans_.starts.push_back(spans_.stretches.size());
  return spans_;
}

}  // namespace engine
