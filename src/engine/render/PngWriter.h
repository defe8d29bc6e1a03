#pragma once
// Writes an opaque picture as an RGB PNG file, deflated in bands on several threads at once:
// a screenshot run spends less time waiting for its file.
#include <SDL2/SDL.h>

#include <string>

namespace engine {

// `pixels` holds 32-bit ARGB (or XRGB) pixels, whose fourth byte is left out. False with
// `error` set, and no file left behind, when the file cannot be written.
bool writePng(const SDL_Surface& pixels, const std::string& file, std::string& error);

}  // namespace engine
