/*
 * Flattens a frame into numbered steps so that two frames can be compared step by step for damage.
 * Both `sameStep` and `reach` decode those numbers through `worldSteps()`, so their numbering must
 * stay in agreement.
 */
#include "engine/render/FrameRecord.h"

namespace engine {

void FrameRecord::record(const WorldPicture* world, const DrawList& overlay, size_t overlayFrom) {
  hasWorld_ = world != nullptr;
  // Without a world the old `world_` stays in place; `hasWorld_` keeps it out of the step count.
  if (world) world_ = *world;
  overlay_ = overlay;
  overlayFrom_ = overlayFrom;
}

// Needs `overlayFrom_` no larger than the overlay's size, or the unsigned subtraction wraps. Three
// quads and five commands from index 2 give 4 + 3 = 7 steps; step 5 is then command 2 + 5 - 4 = 3.
size_t FrameRecord::steps() const { return worldSteps() + overlay_.size() - overlayFrom_; }

bool FrameRecord::sameStep(size_t mine, const FrameRecord& other, size_t theirs) const {
  const size_t myWorld = worldSteps(), theirWorld = other.worldSteps();
  if ((mine < myWorld) != (theirs < theirWorld)) return false;
  if (mine >= myWorld)
    return overlay_.sameCommand(overlayFrom_ + mine - myWorld, other.overlay_, other.overlayFrom_ + theirs - theirWorld);
  if ((mine == 0) != (theirs == 0)) return false;
  if (mine == 0) return world_.sameBackground(other.world_);
  return world_.quads[mine - 1].sameAs(other.world_.quads[theirs - 1]);
}

SDL_Rect FrameRecord::reach(size_t step) const {
  const size_t world = worldSteps();
  if (step >= world) return overlay_.touched(overlayFrom_ + step - world);
  return step == 0 ? world_.clip : world_.quads[step - 1].reach;
}

void FrameRecord::addChangesSince(const FrameRecord& earlier, DamageRegion& damage) const {
  damage.addChanges(
      earlier.steps(), steps(), [&](size_t before, size_t now) { return sameStep(now, earlier, before); },
      [&](size_t before) { return earlier.reach(before); }, [&](size_t now) { return reach(now); });
}

void FrameRecord::overlayReach(std::vector<SDL_Rect>& reached) const {
  reached.clear();
  for (size_t command = overlayFrom_; command < overlay_.size(); ++command) reached.push_back(overlay_.touched(command));
}

}  // namespace engine
