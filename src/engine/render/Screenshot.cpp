/*
 * Copies the renderer's output into a surface the caller owns, and saves a PNG by starting a
 * ScreenshotWriting and waiting for it at once.
 */
#include "engine/render/Screenshot.h"

namespace engine {

SurfacePtr readBack(SDL_Renderer* renderer, Uint32 format, std::string& error) {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
    error = std::string("the drawing's size is unknown (") + SDL_GetError() + ")";
    return nullptr;
  }
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, SDL_BITSPERPIXEL(format), format));
  if (!surface) {
    error = std::string("no memory for a ") + std::to_string(width) + "x" + std::to_string(height) + " picture";
    return nullptr;
  }
  // Rows are spaced by the surface's own pitch, as SDL pads them to 4 bytes: 5 pixels of RGB24 are
  // 15 bytes, but the row takes 16.
  if (SDL_RenderReadPixels(renderer, nullptr, format, surface->pixels, surface->pitch) != 0) {
    error = std::string("the drawing cannot be read back (") + SDL_GetError() + ")";
    return nullptr;
  }
  return surface;
}

SurfacePtr capture(SDL_Renderer* renderer, std::string& error) {
  return readBack(renderer, SDL_PIXELFORMAT_ARGB8888, error);
}

bool saveScreenshot(SDL_Renderer* renderer, const std::string& file, std::string& error) {
  return ScreenshotWriting(renderer, file).finish(error);
}

}  // namespace engine
