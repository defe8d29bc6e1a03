#pragma once
// Sprites by name: assets/sprites/<name>.svg, rasterised at the pixel size they are drawn at and
// cached per size. A name without a file gives a magenta square and one error line naming it.
#include <SDL2/SDL.h>

#include <string>

#include "engine/core/Math.h"

namespace engine {

class SpriteLibrary {
 public:
  // The library of the running renderer; null when nothing is drawn (headless runs).
  static SpriteLibrary* current();

  // A texture of the sprite rasterised at (about) this many pixels; never null while a renderer exists.
  SDL_Texture* texture(const std::string& name, int pixelWidth, int pixelHeight);
  // Whether assets/sprites holds a file of that name.
  bool has(const std::string& name) const;
  // The sprite's own size from its SVG (viewBox / width, height), for keeping proportions.
  Vec2 naturalSize(const std::string& name);
};

}  // namespace engine
