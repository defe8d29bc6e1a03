#include "engine/render/Screenshot.h"

#include <SDL2/SDL_image.h>

namespace engine {

SurfacePtr capture(SDL_Renderer* renderer, std::string& error) {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
    error = std::string("the drawing's size is unknown (") + SDL_GetError() + ")";
    return nullptr;
  }
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    error = std::string("no memory for a ") + std::to_string(width) + "x" + std::to_string(height) + " picture";
    return nullptr;
  }
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0) {
    error = std::string("the drawing cannot be read back (") + SDL_GetError() + ")";
    return nullptr;
  }
  return surface;
}

bool saveScreenshot(SDL_Renderer* renderer, const std::string& file, std::string& error) {
  SurfacePtr surface = capture(renderer, error);
  if (!surface) return false;
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    error = "cannot write the screenshot \"" + file + "\" (" + IMG_GetError() + ")";
    return false;
  }
  return true;
}

}  // namespace engine
