#pragma once
// Reading back what the renderer has drawn: as a surface, or written to a PNG file.
#include <SDL2/SDL.h>

#include <memory>
#include <string>

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The renderer's whole output in `format`; null (with `error` set) when it cannot be read.
SurfacePtr readBack(SDL_Renderer* renderer, Uint32 format, std::string& error);
// The renderer's whole output as 32-bit ARGB pixels; null (with `error` set) when it cannot be read.
SurfacePtr capture(SDL_Renderer* renderer, std::string& error);
// Writes the renderer's output to `file` as a PNG; false with `error` set when it cannot.
bool saveScreenshot(SDL_Renderer* renderer, const std::string& file, std::string& error);

}  // namespace engine
