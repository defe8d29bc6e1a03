#include "engine/ui/RoundedRectTexture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Shapes.h"

namespace engine::ui {
namespace {

// Beyond these (window pixels) a rect is left to geometry: its pixel numbers would not fit, or its
// raster (a big circle has nothing to repeat) would take more memory than it is worth.
constexpr float kMaxCoordinate = 1 << 20;
constexpr int kMaxRasterSide = 2048;

// A rect's look, and where its raster's first pixel goes in the window.
struct Placement {
  int x = 0, y = 0;
  RoundedRectLook look;
  RoundedRectSlices slices;
};

bool drawsInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// SDL's software geometry drops the fraction of each vertex. With the soft edge reaching half a
// pixel each side of the outline, that puts an edge at `at` on the middle of the pixel
// floor(at - 0.5): the texture keeps to that, so that the screens look as they did.
int halfCoveredPixel(float at) { return static_cast<int>(std::floor(at - 0.5f)); }

std::optional<Placement> placement(const DrawContext& context, float cornerRadius, Colour colour) {
  const Rect& rect = context.local;
  Vec2 from = context.toWindowPoint(rect.min()), to = context.toWindowPoint(rect.max());
  for (float edge : {from.x, from.y, to.x, to.y})
    if (!(std::abs(edge) <= kMaxCoordinate)) return std::nullopt;
  Placement placed;
  placed.x = halfCoveredPixel(from.x);
  placed.y = halfCoveredPixel(from.y);
  RoundedRectLook& look = placed.look;
  look.width = halfCoveredPixel(to.x) - placed.x;
  look.height = halfCoveredPixel(to.y) - placed.y;
  look.radius = std::min(fittedCornerRadius(rect, cornerRadius) * context.toWindow.a,
                         static_cast<float>(std::min(look.width, look.height)) / 2);
  const SDL_Color bytes = toSdl(colour);
  look.colour = static_cast<Uint32>(bytes.a) << 24 | static_cast<Uint32>(bytes.r) << 16 |
                static_cast<Uint32>(bytes.g) << 8 | bytes.b;
  placed.slices = RoundedRectSlices::of(look);
  if (placed.slices.x.rasterLength() > kMaxRasterSide || placed.slices.y.rasterLength() > kMaxRasterSide)
    return std::nullopt;
  return placed;
}

}  // namespace

RoundedRectTexture::RoundedRectTexture(RoundedRectTexture&& other) noexcept
    : renderer_(other.renderer_), texture_(other.texture_), look_(other.look_) {
  other.texture_ = nullptr;
  other.look_.reset();
}

RoundedRectTexture::~RoundedRectTexture() { release(); }

void RoundedRectTexture::release() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
}

SDL_Texture* RoundedRectTexture::texture(SDL_Renderer* renderer, const RoundedRectLook& look,
                                         const RoundedRectSlices& slices) {
  if (renderer == renderer_ && look_ == look) return texture_;
  release();
  renderer_ = renderer;
  look_ = look;
  SurfacePtr raster = rasteriseRoundedRect(look, slices);
  texture_ = raster ? SDL_CreateTextureFromSurface(renderer, raster.get()) : nullptr;
  if (!texture_) {
    Log::error(std::string("a rounded rectangle did not become a texture, it is drawn as geometry: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  return texture_;
}

void RoundedRectTexture::fill(const DrawContext& context, float cornerRadius, Colour colour) {
  if (context.local.empty() || !(colour.a > 0)) return;
  std::optional<Placement> placed;
  if (drawsInSoftware(context.renderer) && context.unturnedAndUnscaled())
    placed = placement(context, cornerRadius, colour);
  if (!placed) {
    fillRoundedRect(context, cornerRadius, colour);
    return;
  }
  SDL_Texture* drawn = texture(context.renderer, placed->look, placed->slices);
  if (!drawn) {
    fillRoundedRect(context, cornerRadius, colour);
    return;
  }
  // Unscaled copies only: SDL's software renderer blends those fastest, and clips them exactly.
  placed->slices.x.forEachRun([&](int x, int width, int rasterX) {
    placed->slices.y.forEachRun([&](int y, int height, int rasterY) {
      const SDL_Rect source{rasterX, rasterY, width, height};
      const SDL_Rect target{placed->x + x, placed->y + y, width, height};
      DrawList::copy(context.renderer, drawn, source, target);
    });
  });
}

}  // namespace engine::ui
