#include "engine/render/Screenshot.h"

#include <png.h>

namespace engine {

namespace {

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
  if (SDL_RenderReadPixels(renderer, nullptr, format, surface->pixels, surface->pitch) != 0) {
    error = std::string("the drawing cannot be read back (") + SDL_GetError() + ")";
    return nullptr;
  }
  return surface;
}

}  // namespace

SurfacePtr capture(SDL_Renderer* renderer, std::string& error) {
  return readBack(renderer, SDL_PIXELFORMAT_ARGB8888, error);
}

bool saveScreenshot(SDL_Renderer* renderer, const std::string& file, std::string& error) {
  // The window is opaque: its alpha is left out as it is read back, which leaves a quarter less
  // to compress. BGR24 lies in memory as blue, green, red. Fast compression: the default one takes
  // longer than the rest of a screenshot run, for a file a third smaller.
  SurfacePtr surface = readBack(renderer, SDL_PIXELFORMAT_BGR24, error);
  if (!surface) return false;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(surface->w);
  image.height = static_cast<png_uint_32>(surface->h);
  image.format = PNG_FORMAT_BGR;
  image.flags = PNG_IMAGE_FLAG_FAST;
  if (png_image_write_to_file(&image, file.c_str(), 0, surface->pixels, surface->pitch, nullptr) == 0) {
    error = "cannot write the screenshot \"" + file + "\" (" + image.message + ")";
    png_image_free(&image);
    return false;
  }
  return true;
}

}  // namespace engine
