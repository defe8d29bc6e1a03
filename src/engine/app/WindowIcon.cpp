/*
 * Rasterizes an SVG file into a square surface through the image library; a missing library, an
 * unopened file and a failed load each end in one logged error and a null result.
 */
#include "engine/app/WindowIcon.h"

#include "engine/core/Log.h"
#include "engine/render/ImageLibrary.h"

namespace engine {

ui::SurfacePtr windowIcon(const std::filesystem::path& svgFile) {
  std::string error;
  const ImageLibrary* image = imageLibrary(error);
  if (!image) {
    Log::error("the window icon \"" + svgFile.string() + "\" cannot be read: " + error);
    return nullptr;
  }
  SDL_RWops* file = SDL_RWFromFile(svgFile.c_str(), "rb");
  ui::SurfacePtr icon(file ? image->LoadSizedSVG_RW(file, kWindowIconPixels, kWindowIconPixels) : nullptr);
  // The sized SVG loader leaves its stream open, so the stream is closed here whether or not an
  // icon came out.
  if (file) SDL_RWclose(file);
  if (!icon) Log::error("the window icon \"" + svgFile.string() + "\" cannot be read: " + SDL_GetError());
  return icon;
}

}  // namespace engine
