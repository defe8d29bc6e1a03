#pragma once
// What one frame drew into the window's pixels, step by step: the world's background and quads
// (see WorldPicture), then the overlay's commands. Kept until the next frame, it tells which
// pixels that one changes (see DamageRegion::addChanges), so only those need drawing again.
#include <SDL2/SDL.h>

#include <cstddef>
#include <vector>

#include "engine/render/DamageRegion.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldPainter.h"

namespace engine {

class FrameRecord {
 public:
  // A frame of `world` (null when the overlay hid it and it was not drawn), then the commands of
  // `overlay` from `overlayFrom` on.
  void record(const WorldPicture* world, const DrawList& overlay, size_t overlayFrom);
  // Adds to `damage` the pixels where this frame and `earlier` may differ.
  void addChangesSince(const FrameRecord& earlier, DamageRegion& damage) const;
  // The world this frame drew; null when it drew none.
  const WorldPicture* world() const { return hasWorld_ ? &world_ : nullptr; }
  // Sets `reached` to the pixels each of its overlay's commands may have changed.
  void overlayReach(std::vector<SDL_Rect>& reached) const;

 private:
  size_t steps() const;
  size_t worldSteps() const { return hasWorld_ ? world_.quads.size() + 1 : 0; }
  bool sameStep(size_t mine, const FrameRecord& other, size_t theirs) const;
  SDL_Rect reach(size_t step) const;

  bool hasWorld_ = false;
  WorldPicture world_;  // step 0 its background, then its quads
  DrawList overlay_;
  size_t overlayFrom_ = 0;
};

}  // namespace engine
