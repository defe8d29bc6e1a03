#include "engine/render/SpriteLibrary.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/SvgSize.h"

namespace engine {
namespace {

SpriteLibrary* currentLibrary = nullptr;

// Big enough for a sprite filling a 4K screen; larger draws are stretched from this.
constexpr int kMaxLongSide = 4096;
// A sprite drawn at a few sizes at once (a knife in flight and stuck ones) keeps all of them.
constexpr size_t kSizesKeptPerSprite = 3;

std::string quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

}  // namespace

SpriteLibrary::SpriteLibrary(SDL_Renderer* renderer, std::filesystem::path folder)
    : renderer_(renderer), folder_(std::move(folder)), maxLongSide_(kMaxLongSide), previous_(currentLibrary) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0)
    maxLongSide_ = std::min({maxLongSide_, info.max_texture_width, info.max_texture_height});
  std::error_code failure;
  if (!std::filesystem::is_directory(folder_, failure))
    Log::error("there is no sprite folder " + quoted(folder_) + "; set TARVELO_ASSETS to the game's assets folder");
  currentLibrary = this;
}

SpriteLibrary::~SpriteLibrary() {
  for (auto& [name, sprite] : sprites_)
    for (SizedTexture& sized : sprite.sizes) SDL_DestroyTexture(sized.texture);
  if (missing_) SDL_DestroyTexture(missing_);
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

SDL_Texture* SpriteLibrary::texture(const std::string& name, int pixelWidth, int pixelHeight) {
  Sprite& entry = sprite(name);
  if (!entry.readable) return missingTexture();
  float scale = std::max(static_cast<float>(pixelWidth) / entry.natural.x, static_cast<float>(pixelHeight) / entry.natural.y);
  float longest = std::min(std::ceil(scale * std::max(entry.natural.x, entry.natural.y)), static_cast<float>(maxLongSide_));
  int longSide = std::min(rasterLongSide(static_cast<int>(longest)), maxLongSide_);
  for (SizedTexture& sized : entry.sizes) {
    if (sized.longSide != longSide) continue;
    sized.lastFrame = frame_;
    return sized.texture;
  }
  SDL_Texture* made = rasterise(name, entry, longSide);
  return made ? made : missingTexture();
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
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) {
    Log::error("sprite \"" + name + "\": " + quoted(file) + " cannot be read; it is drawn as a magenta square");
    return;
  }
  std::optional<Vec2> size = svgSize(text.view());
  if (!size) {
    Log::error("sprite \"" + name + "\": " + quoted(file) +
               " is not an SVG image with a width and height or a viewBox; it is drawn as a magenta square");
    return;
  }
  entry.document = text.str();
  entry.natural = *size;
  entry.readable = true;
}

SDL_Texture* SpriteLibrary::rasterise(const std::string& name, Sprite& entry, int longSide) {
  SDL_RWops* source = SDL_RWFromConstMem(entry.document.data(), static_cast<int>(entry.document.size()));
  bool wide = entry.natural.x >= entry.natural.y;
  // Giving one side keeps the proportions; SDL_image fits the other.
  SDL_Surface* surface = source ? IMG_LoadSizedSVG_RW(source, wide ? longSide : 0, wide ? 0 : longSide) : nullptr;
  if (source) SDL_RWclose(source);
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  if (surface) SDL_FreeSurface(surface);
  if (!texture) {
    Log::error("sprite \"" + name + "\": " + quoted(folder_ / (name + ".svg")) + " cannot be drawn (" +
               SDL_GetError() + "); it is drawn as a magenta square");
    entry.readable = false;
    entry.document.clear();
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  entry.sizes.push_back({longSide, texture, frame_});
  return texture;
}

SDL_Texture* SpriteLibrary::missingTexture() {
  if (missing_) return missing_;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 0, 255, 255));
  missing_ = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (missing_) SDL_SetTextureBlendMode(missing_, SDL_BLENDMODE_BLEND);
  return missing_;
}

void SpriteLibrary::endFrame() {
  for (auto& [name, entry] : sprites_) {
    std::vector<SizedTexture>& sizes = entry.sizes;
    while (sizes.size() > kSizesKeptPerSprite) {
      auto oldest = std::min_element(sizes.begin(), sizes.end(),
                                     [](const SizedTexture& a, const SizedTexture& b) { return a.lastFrame < b.lastFrame; });
      // Every size drawn this frame stays: a sprite seen at many sizes at once would otherwise
      // rasterise again every frame.
      if (oldest->lastFrame == frame_) break;
      SDL_DestroyTexture(oldest->texture);
      sizes.erase(oldest);
    }
  }
  ++frame_;
}

size_t SpriteLibrary::textureCount() const {
  size_t count = 0;
  for (const auto& [name, entry] : sprites_) count += entry.sizes.size();
  return count;
}

}  // namespace engine
