#include "engine/render/PngWriter.h"
#include "engine/render/Screenshot.h"
#include "engine/render/WindowPixels.h"

namespace engine {

bool saveScreenshot(SDL_Renderer* renderer, const std::string& file, std::string& error) {
  // The software renderer's own window pixels are written as they are; other renderers' are
  // read back first.
  SurfacePtr copy;
  SDL_RenderFlush(renderer);
  const SDL_Surface* surface = argbWindowPixels(renderer);
  if (!surface) {
    copy = capture(renderer, error);
    if (!copy) return false;
    surface = copy.get();
  }
  return writePng(*surface, file, error);
}

}  // namespace engine
