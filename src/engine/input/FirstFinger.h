#pragma once
// The game has one pointer: of the fingers on a touch screen, only the one that touched first
// presses, until it lifts. A second finger put down meanwhile presses nothing.
#include <SDL2/SDL.h>

#include <optional>

namespace engine {

class FirstFinger {
 public:
  // Follows the touch events; true for an SDL_FINGERDOWN of the first finger, false for every
  // other event.
  bool presses(const SDL_Event& event);

 private:
  std::optional<SDL_FingerID> down_;
};

}  // namespace engine
