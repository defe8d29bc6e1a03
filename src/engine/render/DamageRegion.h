#pragma once
// The pixels of a window that a frame changes, as a few rectangles that never overlap: each
// pixel of the region lies in exactly one of them, so that drawing a frame once under each
// rectangle's clip draws every changed pixel once.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

class DamageRegion {
 public:
  void clear() { rects_.clear(); }
  // Joins `rect` to the region; rectangles that come to overlap are merged into their bounds.
  void add(const SDL_Rect& rect);
  // The region within `area` only.
  void limitTo(const SDL_Rect& area);

  const std::vector<SDL_Rect>& rects() const { return rects_; }
  bool empty() const { return rects_.empty(); }
  std::int64_t area() const;

  // Adds the steps that differ between two frames, each a sequence of drawing steps: `same(i, j)`
  // says whether step i of the earlier frame draws what step j of the later one does, and
  // `earlierReach(i)` and `laterReach(j)` the pixels each step may change. The steps both frames
  // draw alike and in the same order are matched from the start and from the end (and, between,
  // step by step when as many steps are left on both sides); every other step's pixels, in
  // either frame, are damaged. Outside the region both frames are then the same picture.
  template <class Same, class EarlierReach, class LaterReach>
  void addChanges(size_t earlierCount, size_t laterCount, Same same, EarlierReach earlierReach,
                  LaterReach laterReach) {
    size_t start = 0;
    while (start < earlierCount && start < laterCount && same(start, start)) ++start;
    size_t end = 0;
    while (start + end < earlierCount && start + end < laterCount &&
           same(earlierCount - 1 - end, laterCount - 1 - end))
      ++end;
    const size_t earlierLeft = earlierCount - start - end, laterLeft = laterCount - start - end;
    for (size_t step = 0; step < std::max(earlierLeft, laterLeft); ++step) {
      if (earlierLeft == laterLeft && same(start + step, start + step)) continue;
      if (step < earlierLeft) add(earlierReach(start + step));
      if (step < laterLeft) add(laterReach(start + step));
    }
  }

 private:
  std::vector<SDL_Rect> rects_;
};

}  // namespace engine
