#include "engine/ui/TextTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/render/AffineBlit.h"
#include "engine/ui/Shapes.h"

namespace engine::ui {
namespace {

// Keeps absurd sizes from overflowing the conversion; the rasteriser refuses them.
constexpr float kMaxPixels = 1e6f;

int wholePixels(float pixels) { return pixels > 0 ? static_cast<int>(std::lround(std::min(pixels, kMaxPixels))) : 0; }

// Everything that changes the pixels of the run in an area this wide.
TextLook lookOf(const TextRun& run, float areaWidth, float pixelsPerUnit) {
  return {run.text, wholePixels(run.fontSize * pixelsPerUnit),
          run.wrap ? std::max(1, wholePixels(areaWidth * pixelsPerUnit)) : 0, run.bold, run.align};
}

// The widest the raster may be before a one-line label is drawn smaller; 0 for any width.
int widthLimit(const TextRun& run, float areaWidth, float pixelsPerUnit) {
  return run.shrinkToFit && !run.wrap ? wholePixels(areaWidth * pixelsPerUnit) : 0;
}

}  // namespace

TextTexture::TextTexture(TextTexture&& other) noexcept
    : renderer_(other.renderer_), texture_(other.texture_), pixels_(std::move(other.pixels_)), width_(other.width_),
      height_(other.height_), look_(std::move(other.look_)) {
  other.texture_ = nullptr;
  other.look_.reset();
}

TextTexture::~TextTexture() { release(); }

void TextTexture::release() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  pixels_.reset();
  width_ = height_ = 0;
}

const SDL_Surface* TextTexture::pixels() {
  if (pixels_ || !texture_ || !look_) return pixels_.get();
  SurfacePtr raster = rasteriseWithin(*look_, maxWidth_);
  if (!raster) return nullptr;
  pixels_.reset(SDL_ConvertSurfaceFormat(raster.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!pixels_ || pixels_->w != width_ || pixels_->h != height_) {
    pixels_.reset();
    return nullptr;
  }
  premultiply(*pixels_);
  return pixels_.get();
}

SDL_Texture* TextTexture::texture(SDL_Renderer* renderer, const TextLook& look, int maxWidth) {
  if (renderer == renderer_ && look_ == look && maxWidth_ == maxWidth) return texture_;
  release();
  renderer_ = renderer;
  look_ = look;
  maxWidth_ = maxWidth;
  SurfacePtr surface = rasteriseWithin(look, maxWidth);
  if (!surface) return nullptr;
  texture_ = SDL_CreateTextureFromSurface(renderer, surface.get());
  if (!texture_) {
    Log::error("the text \"" + printable(look.text) + "\" did not become a texture: " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
  width_ = surface->w;
  height_ = surface->h;
  return texture_;
}

std::optional<Vec2> measureText(const TextRun& run, Vec2 areaSize, float pixelsPerUnit) {
  if (run.text.empty() || (run.wrap && !(areaSize.x > 0)) || !(pixelsPerUnit > 0)) return std::nullopt;
  // A wrapped raster is as wide as the area, whatever its lines; a text that needs no second line
  // is measured as the one line it is drawn as.
  TextRun oneLine = run;
  oneLine.wrap = false;
  SurfacePtr surface = rasteriseWithin(lookOf(oneLine, areaSize.x, pixelsPerUnit),
                                       run.wrap ? 0 : widthLimit(run, areaSize.x, pixelsPerUnit));
  bool breaks = run.wrap && (!surface || static_cast<float>(surface->w) > areaSize.x * pixelsPerUnit ||
                             run.text.find('\n') != std::string::npos);
  if (breaks) surface = rasteriseText(lookOf(run, areaSize.x, pixelsPerUnit));
  if (!surface) return std::nullopt;
  return Vec2{static_cast<float>(surface->w) / pixelsPerUnit, static_cast<float>(surface->h) / pixelsPerUnit};
}

void TextTexture::draw(const DrawContext& context, const TextRun& run, Colour colour) {
  if (colour.a <= 0 || run.text.empty() || (run.wrap && !(context.local.width > 0))) return;
  // Rasterised at the size it takes in the window before any scale animation, so that popping
  // in or pulsing does not rasterise it every frame.
  float pixelsPerUnit = context.viewport.scale;
  SDL_Texture* drawn = texture(context.renderer, lookOf(run, context.local.width, pixelsPerUnit),
                               widthLimit(run, context.local.width, pixelsPerUnit));
  if (!drawn) return;

  Vec2 size{static_cast<float>(width_) / pixelsPerUnit, static_cast<float>(height_) / pixelsPerUnit};
  const Rect& area = context.local;
  Vec2 at{area.x + (area.width - size.x) * horizontalShare(run.align),
          area.y + (area.height - size.y) * verticalShare(run.align)};
  Vec2 corners[4] = {context.toWindowPoint(at), context.toWindowPoint({at.x + size.x, at.y}),
                     context.toWindowPoint(at + size), context.toWindowPoint({at.x, at.y + size.y})};
  if (context.unturnedAndUnscaled()) {
    // Unturned and unscaled: one texel per pixel on whole pixels keeps the glyphs sharp.
    Vec2 snapped{std::round(corners[0].x), std::round(corners[0].y)};
    Vec2 extent{static_cast<float>(width_), static_cast<float>(height_)};
    corners[0] = snapped;
    corners[1] = {snapped.x + extent.x, snapped.y};
    corners[2] = snapped + extent;
    corners[3] = {snapped.x, snapped.y + extent.y};
  }
  drawRaster(context, drawn, blitsRaster(context) ? pixels() : nullptr, false, corners, colour);
}

}  // namespace engine::ui
