#include <SDL2/SDL_image.h>

#include "engine/render/Screenshot.h"

namespace engine {

// The browser build has no libpng; SDL_image writes the file (into the page's file system).
bool saveScreenshot(SDL_Renderer* renderer, const std::string& file, std::string& error) {
  SurfacePtr surface = readBack(renderer, SDL_PIXELFORMAT_RGB24, error);
  if (!surface) return false;
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    error = "cannot write the screenshot \"" + file + "\" (" + SDL_GetError() + ")";
    return false;
  }
  return true;
}

}  // namespace engine
