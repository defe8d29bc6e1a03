#pragma once
// Captions kept on disk between runs, as the sprite rasters are: a second start reads each
// caption's glyphs instead of opening fontconfig and SDL_ttf and drawing them again. An entry is
// found by everything that changes a caption's pixels (its text, size, wrap width, boldness, line
// alignment and the width it shrinks to fit; colour is applied when drawing) and holds the key of
// what made it (SDL_ttf, FreeType, HarfBuzz and fontconfig's configuration and font folders, see
// platform/MakerStamp.h) and the identity of the font file it was drawn in; any of them changed,
// or the entry damaged, and the caption is drawn again and rewritten (see render/RasterCache.h).
#include <filesystem>
#include <string>

#include "engine/render/RasterCache.h"
#include "engine/ui/TextRaster.h"

namespace engine::ui {

class CaptionCache {
 public:
  // Keeps captions in `folder` until this is destroyed; the captions drawn meanwhile go through it.
  explicit CaptionCache(const std::filesystem::path& folder);
  ~CaptionCache();
  CaptionCache(const CaptionCache&) = delete;
  CaptionCache& operator=(const CaptionCache&) = delete;

  // The cache of the running application; null when captions are not kept.
  static CaptionCache* current();

  // The kept raster of this look (shrunk to maxWidth as rasteriseWithin does), or null.
  SurfacePtr load(const TextLook& look, int maxWidth);
  // Keeps the raster of this look, drawn in `fontFile`.
  void store(const TextLook& look, int maxWidth, const SDL_Surface& raster, const std::string& fontFile);

 private:
  RasterCache disk_;
  CaptionCache* previous_;
};

}  // namespace engine::ui
