#include <png.h>

#include "engine/render/Screenshot.h"

namespace engine {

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
