#pragma once
// Sprites by name: assets/sprites/<name>.svg, rasterised at the pixel size they are drawn at and
// cached per size, in memory and (when given a folder) on disk for the next run. A name without a
// file gives a magenta square and one error line naming it.
#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/MakerStamp.h"
#include "engine/render/RasterCache.h"
#include "engine/render/TexelHull.h"

namespace engine {

// What a raster is drawn from: a texture through SDL, or its pixels straight into the window's.
// A raster is made in the forms that are asked for, so that each drawing path keeps one copy.
enum class RasterForm { Texture, Pixels };

// One raster of a sprite in the form asked for (the other may be null): the texture for SDL's
// drawing, or its pixels (32-bit ARGB, premultiplied alpha) for drawing them directly.
struct SpriteRaster {
  SDL_Texture* texture = nullptr;
  const SDL_Surface* pixels = nullptr;
  bool opaque = false;    // no texel lets anything through
  float opaqueShare = 0;  // of the pixels' texels, how many let nothing through (0 to 1)
  // Of the pixels' texels, the outline of those that show; null for opaque pixels.
  const TexelHull* hull = nullptr;
  // Which pixels these are: every raster's pixels get a stamp of their own, so that pixels made
  // where freed ones were are not taken for them.
  std::uint64_t stamp = 0;
};

class SpriteLibrary {
 public:
  // Textures are made for `renderer`; sprites are read from `folder` (assets/sprites).
  SpriteLibrary(SDL_Renderer* renderer, std::filesystem::path folder);
  ~SpriteLibrary();
  SpriteLibrary(const SpriteLibrary&) = delete;
  SpriteLibrary& operator=(const SpriteLibrary&) = delete;

  // The library of the running renderer; null when nothing is drawn (headless runs).
  static SpriteLibrary* current();

  // A texture of the sprite rasterised at (about) this many pixels; never null while a renderer exists.
  // It keeps the sprite's proportions and is at least as big as asked, its longer side rounded up
  // to a step, so that slow scale animations rasterise now and then rather than every frame.
  SDL_Texture* texture(const std::string& name, int pixelWidth, int pixelHeight) {
    return raster(name, pixelWidth, pixelHeight, RasterForm::Texture).texture;
  }
  // The same raster in either form; never empty in the form asked for while a renderer exists.
  SpriteRaster raster(const std::string& name, int pixelWidth, int pixelHeight, RasterForm form);
  // Whether the renderer draws in software, so that the world can be drawn from rasters' pixels.
  bool keepsPixels() const { return keepsPixels_; }
  // Rasters are read from and written to `folder` from now on (see RasterCache.h).
  void keepOnDisk(const std::filesystem::path& folder);
  // The key of the SVG rasteriser (SDL_image), which entries in `folder` are made by: from its
  // stamp there while that holds, so that SDL_image is opened only once a raster is missing.
  static MakerKey rasteriserKey(const std::filesystem::path& folder);
  // Whether assets/sprites holds a file of that name.
  bool has(const std::string& name) const;
  // The sprite's own size from its SVG (viewBox / width, height), for keeping proportions.
  // A sprite whose file is missing or gives no size is square.
  Vec2 naturalSize(const std::string& name);

  // The longer side, in pixels, of the raster made for a sprite drawn `pixels` long.
  static int rasterLongSide(int pixels);
  // Called once a frame is drawn: sizes of a sprite that this frame did not use are dropped,
  // oldest first, down to a few per sprite.
  void endFrame();
  // Rasters held (in one form or both), over all sprites and sizes.
  size_t textureCount() const;

 private:
  struct SizedRaster {
    int longSide = 0;
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr;
    bool opaque = false;
    std::uint64_t lastFrame = 0;
    std::uint64_t stamp = 0;
    float opaqueShare = 0;
    std::shared_ptr<const TexelHull> hull = nullptr;
  };
  struct Sprite {
    bool readable = false;
    std::string document;
    Vec2 natural{1, 1};
    std::vector<SizedRaster> sizes;
  };

  Sprite& sprite(const std::string& name);
  void read(const std::string& name, Sprite& sprite) const;
  // The raster's pixels (32-bit ARGB, straight alpha): from the disk, else rasterised (and then
  // kept on disk); null when SDL cannot make them.
  // `libraryError` is set when SDL_image cannot be loaded.
  SurfacePtr decode(const Sprite& sprite, int longSide, std::string& libraryError);
  // Where the renderer draws in software: the texture of a raster kept on disk, its pixels read
  // straight into the texture's own; false when the entry is missing or cannot be trusted.
  bool textureFromDisk(const Sprite& sprite, SizedRaster& sized);
  // Makes the form asked for from straight pixels; false when SDL cannot.
  bool fill(SizedRaster& sized, RasterForm form, SurfacePtr straight) const;
  SpriteRaster missingRaster(RasterForm form);
  static bool holds(const SizedRaster& sized, RasterForm form) {
    return form == RasterForm::Texture ? sized.texture != nullptr : sized.pixels != nullptr;
  }
  static void release(SizedRaster& sized);
  static SpriteRaster view(const SizedRaster& sized) {
    return {sized.texture, sized.pixels, sized.opaque, sized.opaqueShare, sized.hull.get(), sized.stamp};
  }

  SDL_Renderer* renderer_;
  std::filesystem::path folder_;
  int maxLongSide_;
  std::unordered_map<std::string, Sprite> sprites_;
  RasterCache disk_;
  bool keepsPixels_ = false;
  bool toldLibraryMissing_ = false;
  SizedRaster missing_;
  std::uint64_t frame_ = 1;
  SpriteLibrary* previous_;
};

}  // namespace engine
