#include "engine/app/WindowIcon.h"

#include <SDL2/SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

ui::SurfacePtr windowIcon(const std::filesystem::path& svgFile) {
  SDL_RWops* file = SDL_RWFromFile(svgFile.c_str(), "rb");
  ui::SurfacePtr icon(file ? IMG_LoadSizedSVG_RW(file, kWindowIconPixels, kWindowIconPixels) : nullptr);
  if (file) SDL_RWclose(file);
  if (!icon) Log::error("the window icon \"" + svgFile.string() + "\" cannot be read: " + SDL_GetError());
  return icon;
}

}  // namespace engine
