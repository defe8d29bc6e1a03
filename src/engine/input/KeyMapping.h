#pragma once
// Which SDL key is which of the engine's keys.
#include <SDL2/SDL.h>

#include <optional>

#include "engine/input/Input.h"

namespace engine {

// The key a press of `sym` means, or nothing for a key the engine does not name.
std::optional<Key> keyOf(SDL_Keycode sym);

}  // namespace engine
