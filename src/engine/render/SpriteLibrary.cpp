#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/FileBytes.h"
#include "engine/core/Log.h"
#include "engine/core/Quoted.h"
#include "engine/platform/MakerStamp.h"
#include "engine/render/AffineBlit.h"
#include "engine/render/ImageLibrary.h"
#include "engine/render/SvgSize.h"

namespace engine {
namespace {

SpriteLibrary* currentLibrary = nullptr;

// Big enough for a sprite filling a 4K screen; larger draws are stretched from this.
constexpr int kMaxLongSide = 4096;
// A sprite drawn at a few sizes at once (a knife in flight and stuck ones) keeps all of them.
constexpr size_t kSizesKeptPerSprite = 3;

std::uint64_t lastPixelsStamp = 0;

}  // namespace

SpriteLibrary::SpriteLibrary(SDL_Renderer* renderer, std::filesystem::path folder)
    : renderer_(renderer), folder_(std::move(folder)), maxLongSide_(kMaxLongSide), previous_(currentLibrary) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    if (info.max_texture_width > 0 && info.max_texture_height > 0)
      maxLongSide_ = std::min({maxLongSide_, info.max_texture_width, info.max_texture_height});
    // The software renderer's world is drawn from the rasters' own pixels (see WorldPainter).
    keepsPixels_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }
  // A game without assets has no sprite folder at all; each sprite it asks for is reported.
  std::error_code failure;
  if (!folder_.empty() && !std::filesystem::is_directory(folder_, failure))
    Log::error("there is no sprite folder " + quoted(folder_));
  currentLibrary = this;
}

SpriteLibrary::~SpriteLibrary() {
  for (auto& [name, sprite] : sprites_)
    for (SizedRaster& sized : sprite.sizes) release(sized);
  release(missing_);
  currentLibrary = previous_;
}

SpriteLibrary* SpriteLibrary::current() { return currentLibrary; }

int SpriteLibrary::rasterLongSide(int pixels) {
  int wanted = std::clamp(pixels, 1, kMaxLongSide);
  // Steps of 8 px for small sprites and about 3% of the size for big ones: never visibly soft,
  // and a growing sprite crosses a step only every few frames.
  int step = std::max(8, static_cast<int>(std::bit_floor(static_cast<unsigned>(wanted))) / 32);
  return std::min(kMaxLongSide, (wanted + step - 1) / step * step);
}

bool SpriteLibrary::has(const std::string& name) const {
  std::error_code failure;
  return !name.empty() && std::filesystem::is_regular_file(folder_ / (name + ".svg"), failure);
}

Vec2 SpriteLibrary::naturalSize(const std::string& name) { return sprite(name).natural; }

SpriteRaster SpriteLibrary::raster(const std::string& name, int pixelWidth, int pixelHeight, RasterForm form) {
  Sprite& entry = sprite(name);
  if (!entry.readable) return missingRaster(form);
  const Vec2 natural = entry.natural;
  float scale = std::max(static_cast<float>(pixelWidth) / natural.x, static_cast<float>(pixelHeight) / natural.y);
  float longest = std::min(std::ceil(scale * std::max(natural.x, natural.y)), static_cast<float>(maxLongSide_));
  int longSide = std::min(rasterLongSide(static_cast<int>(longest)), maxLongSide_);
  auto sized = std::find_if(entry.sizes.begin(), entry.sizes.end(),
                            [longSide](const SizedRaster& made) { return made.longSide == longSide; });
  if (sized != entry.sizes.end() && holds(*sized, form)) {
    sized->lastFrame = frame_;
    return view(*sized);
  }
  SizedRaster made = sized != entry.sizes.end() ? *sized : SizedRaster{longSide, nullptr, nullptr, false, frame_};
  made.lastFrame = frame_;
  if (form == RasterForm::Texture && keepsPixels_ && textureFromDisk(entry, made)) {
    if (sized != entry.sizes.end()) {
      *sized = made;
    } else {
      entry.sizes.push_back(made);
    }
    return view(made);
  }
  std::string libraryError;
  if (!fill(made, form, decode(entry, longSide, libraryError))) {
    // Without the rasteriser no sprite can be drawn: one line says so for all of them.
    if (libraryError.empty())
      Log::error("sprite \"" + name + "\": " + quoted(folder_ / (name + ".svg")) + " cannot be drawn (" +
                 SDL_GetError() + "); it is drawn as a magenta square");
    else if (!toldLibraryMissing_)
      Log::error("sprites cannot be drawn: " + libraryError + "; they are drawn as magenta squares");
    toldLibraryMissing_ = toldLibraryMissing_ || !libraryError.empty();
    entry.readable = false;
    entry.document.clear();
    return missingRaster(form);
  }
  if (sized != entry.sizes.end()) {
    *sized = made;
  } else {
    entry.sizes.push_back(made);
  }
  return view(made);
}

SpriteLibrary::Sprite& SpriteLibrary::sprite(const std::string& name) {
  auto [found, added] = sprites_.try_emplace(name);
  // Each name is read once, so a missing or broken file is reported once, not every frame.
  if (added) read(name, found->second);
  return found->second;
}

void SpriteLibrary::read(const std::string& name, Sprite& entry) const {
  const std::filesystem::path file = folder_ / (name + ".svg");
  if (!has(name)) {
    Log::error("sprite \"" + name + "\" has no file " + quoted(file) + "; it is drawn as a magenta square");
    return;
  }
  std::optional<std::string> document = readFileBytes(file);
  if (!document) {
    Log::error("sprite \"" + name + "\": " + quoted(file) + " cannot be read; it is drawn as a magenta square");
    return;
  }
  std::optional<Vec2> size = svgSize(*document);
  if (!size) {
    Log::error("sprite \"" + name + "\": " + quoted(file) +
               " is not an SVG image with a width and height or a viewBox; it is drawn as a magenta square");
    return;
  }
  entry.document = std::move(*document);
  entry.natural = *size;
  entry.readable = true;
}

SurfacePtr SpriteLibrary::decode(const Sprite& entry, int longSide, std::string& error) {
  if (SurfacePtr stored = disk_.load(entry.document, longSide)) return stored;
  const ImageLibrary* image = imageLibrary(error);
  if (!image) return nullptr;
  SDL_RWops* source = SDL_RWFromConstMem(entry.document.data(), static_cast<int>(entry.document.size()));
  bool wide = entry.natural.x >= entry.natural.y;
  // Giving one side keeps the proportions; SDL_image fits the other.
  SurfacePtr decoded(source ? image->LoadSizedSVG_RW(source, wide ? longSide : 0, wide ? 0 : longSide) : nullptr);
  if (source) SDL_RWclose(source);
  if (!decoded) return nullptr;
  // The layout that direct drawing reads and the disk keeps; textures are made from it too.
  SurfacePtr straight(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (straight) disk_.store(entry.document, longSide, *straight);
  return straight;
}

bool SpriteLibrary::textureFromDisk(const Sprite& entry, SizedRaster& sized) {
  std::optional<RasterCache::Reading> found = disk_.find(entry.document, sized.longSide);
  if (!found) return false;
  // The software renderer's streaming texture is its own pixels, which the entry is read into.
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                           found->width(), found->height());
  void* pixels = nullptr;
  int pitch = 0;
  if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
    if (texture) SDL_DestroyTexture(texture);
    return false;
  }
  const bool read = found->pixelsInto(pixels, pitch);
  SDL_UnlockTexture(texture);
  if (!read) {
    SDL_DestroyTexture(texture);
    return false;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  sized.texture = texture;
  sized.opaque = found->opaque();
  return true;
}

bool SpriteLibrary::fill(SizedRaster& sized, RasterForm form, SurfacePtr straight) const {
  if (!straight) return false;
  if (form == RasterForm::Pixels) {
    sized.opaque = premultiply(*straight);
    sized.opaqueShare = opaqueShare(*straight);
    if (!sized.opaque && TexelHull::worthMaking(*straight)) sized.hull = std::make_shared<const TexelHull>(TexelHull::of(*straight));
    sized.pixels = straight.release();
    sized.stamp = ++lastPixelsStamp;
    return true;
  }
  sized.texture = SDL_CreateTextureFromSurface(renderer_, straight.get());
  if (!sized.texture) return false;
  // What an opaque texture covers need not be drawn.
  sized.opaque = everyPixelOpaque(*straight);
  SDL_SetTextureBlendMode(sized.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(sized.texture, SDL_ScaleModeLinear);
  return true;
}

void SpriteLibrary::release(SizedRaster& sized) {
  if (sized.texture) SDL_DestroyTexture(sized.texture);
  if (sized.pixels) SDL_FreeSurface(sized.pixels);
  sized = {};
}

SpriteRaster SpriteLibrary::missingRaster(RasterForm form) {
  if (holds(missing_, form)) return view(missing_);
  SurfacePtr magenta(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
  if (magenta) SDL_FillRect(magenta.get(), nullptr, SDL_MapRGBA(magenta->format, 255, 0, 255, 255));
  fill(missing_, form, std::move(magenta));
  return view(missing_);
}

void SpriteLibrary::endFrame() {
  for (auto& [name, entry] : sprites_) {
    std::vector<SizedRaster>& sizes = entry.sizes;
    while (sizes.size() > kSizesKeptPerSprite) {
      auto older = [](const SizedRaster& a, const SizedRaster& b) { return a.lastFrame < b.lastFrame; };
      auto oldest = std::min_element(sizes.begin(), sizes.end(), older);
      // Every size drawn this frame stays: a sprite seen at many sizes at once would otherwise
      // rasterise again every frame.
      if (oldest->lastFrame == frame_) break;
      release(*oldest);
      sizes.erase(oldest);
    }
  }
  ++frame_;
}

void SpriteLibrary::keepOnDisk(const std::filesystem::path& folder) {
  disk_ = RasterCache(folder, [key = rasteriserKey(folder)]() mutable { return key.get(); });
}

MakerKey SpriteLibrary::rasteriserKey(const std::filesystem::path& folder) {
  return MakerKey(folder / "rasteriser.stamp", []() -> std::optional<MakerInputs> {
    std::string error;
    const ImageLibrary* image = imageLibrary(error);
    if (!image) return std::nullopt;
    const SDL_version* linked = image->Linked_Version();
    // Where the loader finds the library is steered by LD_LIBRARY_PATH as well as by its file.
    return MakerInputs{"SDL_image " + std::to_string(linked->major) + "." + std::to_string(linked->minor) + "." +
                           std::to_string(linked->patch),
                       {"LD_LIBRARY_PATH"},
                       image->files};
  });
}

size_t SpriteLibrary::textureCount() const {
  size_t count = 0;
  for (const auto& [name, entry] : sprites_) count += entry.sizes.size();
  return count;
}

}  // namespace engine
