#pragma once
// The pixels of one row of a 32-bit surface, as words.
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>

namespace engine {

inline std::uint32_t* rowOf(SDL_Surface& surface, int row) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                          static_cast<std::ptrdiff_t>(row) * surface.pitch);
}

inline const std::uint32_t* rowOf(const SDL_Surface& surface, int row) {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                                static_cast<std::ptrdiff_t>(row) * surface.pitch);
}

}  // namespace engine
