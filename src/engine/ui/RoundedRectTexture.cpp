#include "engine/ui/RoundedRectTexture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/AffineBlit.h"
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
    : renderer_(other.renderer_), texture_(other.texture_), look_(other.look_), whiteTexture_(other.whiteTexture_),
      whitePixels_(std::move(other.whitePixels_)), whiteLook_(other.whiteLook_) {
  other.texture_ = nullptr;
  other.look_.reset();
  other.whiteTexture_ = nullptr;
  other.whiteLook_.reset();
}

RoundedRectTexture::~RoundedRectTexture() { release(); }

void RoundedRectTexture::release() {
  releaseUpright();
  releaseWhite();
}

void RoundedRectTexture::releaseUpright() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  look_.reset();
}

void RoundedRectTexture::releaseWhite() {
  if (whiteTexture_) SDL_DestroyTexture(whiteTexture_);
  whiteTexture_ = nullptr;
  whitePixels_.reset();
  whiteLook_.reset();
}

void RoundedRectTexture::useRenderer(SDL_Renderer* renderer) {
  if (renderer == renderer_) return;
  release();
  renderer_ = renderer;
}

SDL_Texture* RoundedRectTexture::texture(SDL_Renderer* renderer, const RoundedRectLook& look,
                                         const RoundedRectSlices& slices) {
  useRenderer(renderer);
  if (look_ == look) return texture_;
  releaseUpright();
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

bool RoundedRectTexture::blit(const DrawContext& context, float cornerRadius, Colour colour) {
  const Rect& rect = context.local;
  const float scale = context.viewport.scale;
  const float width = std::round(rect.width * scale), height = std::round(rect.height * scale);
  if (!(width >= 1 && height >= 1 && width < kMaxRasterSide && height < kMaxRasterSide)) return false;
  RoundedRectLook look;
  look.width = static_cast<int>(width);
  look.height = static_cast<int>(height);
  look.radius = std::min(fittedCornerRadius(rect, cornerRadius) * scale, std::min(width, height) / 2);
  look.colour = 0xffffffffu;
  useRenderer(context.renderer);
  if (whiteLook_ != look) {
    releaseWhite();
    whiteLook_ = look;  // a raster SDL refuses is said once a look
    // Whole, without tiles: the blitter maps every pixel of it.
    const RoundedRectSlices whole{{look.width + 1, look.width + 1, 0}, {look.height + 1, look.height + 1, 0}};
    SurfacePtr raster = rasteriseRoundedRect(look, whole);
    if (raster) whiteTexture_ = SDL_CreateTextureFromSurface(context.renderer, raster.get());
    if (!whiteTexture_) {
      Log::error(std::string("a rounded rectangle did not become a texture, it is drawn as geometry: ") + SDL_GetError());
    } else {
      premultiply(*raster);
      whitePixels_ = std::move(raster);
    }
  }
  if (!whiteTexture_) return false;
  // The raster's edges lie on the middles of its outer pixels: half a pixel beyond the rect.
  const float padX = 0.5f * rect.width / width, padY = 0.5f * rect.height / height;
  const Vec2 from{rect.x - padX, rect.y - padY}, to{rect.x + rect.width + padX, rect.y + rect.height + padY};
  const Vec2 corners[4] = {context.toWindowPoint(from), context.toWindowPoint({to.x, from.y}), context.toWindowPoint(to),
                           context.toWindowPoint({from.x, to.y})};
  drawRaster(context, whiteTexture_, whitePixels_.get(), false, corners, colour);
  return true;
}

void RoundedRectTexture::fill(const DrawContext& context, float cornerRadius, Colour colour) {
  if (context.local.empty() || !(colour.a > 0)) return;
  if (blitsRaster(context) && blit(context, cornerRadius, colour)) return;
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
