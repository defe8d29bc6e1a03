#pragma once
// SDL_image's functions the game calls: rasterising SVG sprites and the window's icon. On the
// desktop the library is opened when a raster is first missing from the disk cache rather than
// at start: a second start draws from the cache and never loads it, nor the decoders it needs
// (TIFF, WebP, JPEG, JBIG, LERC). SDL_image.h gives the types.
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct ImageLibrary {
  decltype(&IMG_Linked_Version) Linked_Version;
  decltype(&IMG_LoadSizedSVG_RW) LoadSizedSVG_RW;
  // The files it was loaded from (none where it is linked into the program), for the stamp of
  // what made the rasters on disk.
  std::vector<std::filesystem::path> files;
};

// The functions, from the first call on; null, with `error` set to one line that says why, when
// the library or one of them is missing (every later call answers the same).
const ImageLibrary* imageLibrary(std::string& error);

}  // namespace engine
