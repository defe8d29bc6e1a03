/*
 * Files each caption's raster on disk under its pixel size and a string of the rest of its look,
 * and makes the newest cache the current one until its destructor hands the place back.
 */
#include "engine/ui/CaptionCache.h"

#include "engine/platform/MakerStamp.h"
#include "engine/ui/FontLibrary.h"

namespace engine::ui {
namespace {

CaptionCache* currentCache = nullptr;

// Everything but the pixel size (the entry's size) that changes a caption's pixels.
std::string whatOf(const TextLook& look, int maxWidth) {
  // The text goes last, behind the only line break the fields before it can hold, so no text can
  // be mistaken for another caption's numbers.
  return std::to_string(look.wrapPixels) + ' ' + std::to_string(maxWidth) + ' ' + (look.bold ? "bold" : "regular") +
         ' ' + std::to_string(static_cast<int>(look.align)) + '\n' + look.text;
}

}  // namespace

CaptionCache::CaptionCache(const std::filesystem::path& folder)
    : disk_(folder,
            [key = MakerKey(folder / "text.stamp", [] { return FontLibrary::instance().makerInputs(); })]() mutable {
              return key.get();
            },
            "captions"),
      previous_(currentCache) {
  currentCache = this;
}

// Caches must end in the reverse order of their creation, or this would put back a pointer to one
// already gone.
CaptionCache::~CaptionCache() { currentCache = previous_; }

CaptionCache* CaptionCache::current() { return currentCache; }

SurfacePtr CaptionCache::load(const TextLook& look, int maxWidth) {
  return SurfacePtr(disk_.load(whatOf(look, maxWidth), look.pixelSize).release());
}

void CaptionCache::store(const TextLook& look, int maxWidth, const SDL_Surface& raster, const std::string& fontFile) {
  // The layout the disk keeps; SDL_ttf's blended rasters have it.
  if (raster.format->format != SDL_PIXELFORMAT_ARGB8888) return;
  disk_.store(whatOf(look, maxWidth), look.pixelSize, raster, fontFile);
}

}  // namespace engine::ui
