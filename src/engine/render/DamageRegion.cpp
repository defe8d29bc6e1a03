#include "engine/render/DamageRegion.h"

#include <algorithm>

namespace engine {
namespace {

// More rectangles than this cost more in drawing passes than the pixels they spare.
constexpr size_t kMostRects = 8;

bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect bounds(const SDL_Rect& a, const SDL_Rect& b) {
  const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

std::int64_t areaOf(const SDL_Rect& rect) { return static_cast<std::int64_t>(rect.w) * rect.h; }

}  // namespace

void DamageRegion::add(const SDL_Rect& rect) {
  if (rect.w <= 0 || rect.h <= 0) return;
  SDL_Rect grown = rect;
  // A merged rectangle is larger and may reach others: look again until none overlaps it.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects_.size(); ++i) {
      if (!overlap(rects_[i], grown)) continue;
      grown = bounds(rects_[i], grown);
      rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
      merged = true;
      break;
    }
  }
  if (rects_.size() < kMostRects) {
    rects_.push_back(grown);
    return;
  }
  // Too many: the new one joins the rectangle whose bounds with it grow the least.
  size_t best = 0;
  std::int64_t bestGrowth = 0;
  for (size_t i = 0; i < rects_.size(); ++i) {
    const std::int64_t growth = areaOf(bounds(rects_[i], grown)) - areaOf(rects_[i]);
    if (i == 0 || growth < bestGrowth) {
      best = i;
      bestGrowth = growth;
    }
  }
  const SDL_Rect joined = bounds(rects_[best], grown);
  rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(best));
  add(joined);
}

void DamageRegion::limitTo(const SDL_Rect& area) {
  std::vector<SDL_Rect> limited;
  for (const SDL_Rect& rect : rects_) {
    SDL_Rect inside{};
    if (SDL_IntersectRect(&rect, &area, &inside) == SDL_TRUE) limited.push_back(inside);
  }
  rects_ = std::move(limited);
}

std::int64_t DamageRegion::area() const {
  std::int64_t total = 0;
  for (const SDL_Rect& rect : rects_) total += areaOf(rect);
  return total;
}

}  // namespace engine
