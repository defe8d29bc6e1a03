/*
 * Remembers which finger is down and ignores further touches until that same finger lifts.
 */
#include "engine/input/FirstFinger.h"

namespace engine {

bool FirstFinger::presses(const SDL_Event& event) {
  if (event.type == SDL_FINGERUP && down_ == event.tfinger.fingerId) down_.reset();
  if (event.type != SDL_FINGERDOWN || down_) return false;
  down_ = event.tfinger.fingerId;
  return true;
}

}  // namespace engine
