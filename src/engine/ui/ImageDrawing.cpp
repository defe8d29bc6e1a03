// How an Image looks: a (rounded) rectangle of its colour, or its sprite tinted by the colour.
#include <algorithm>
#include <cmath>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shapes.h"

namespace engine::ui {
namespace {

// Largest sprite raster asked for, whatever the window.
constexpr int kMaxSpritePixels = 4096;

Rect fitted(const Rect& area, Vec2 natural) {
  if (!(natural.x > 0 && natural.y > 0)) return area;
  float scale = std::min(area.width / natural.x, area.height / natural.y);
  Vec2 size = natural * scale;
  return {area.x + (area.width - size.x) / 2, area.y + (area.height - size.y) / 2, size.x, size.y};
}

int pixels(float units, float scale) {
  float wanted = units * scale;
  return wanted > 1 ? static_cast<int>(std::lround(std::min(wanted, static_cast<float>(kMaxSpritePixels)))) : 1;
}

}  // namespace

void Image::draw(const DrawContext& context, Colour tint) {
  Colour colour = multiply(colour_, tint);
  if (colour.a <= 0 || context.local.empty()) return;
  if (sprite.empty()) {
    shape_->fill(context, cornerRadius, colour);
    return;
  }
  SpriteLibrary* sprites = SpriteLibrary::current();
  if (!sprites) return;
  Rect area = preserveAspect ? fitted(context.local, sprites->naturalSize(sprite)) : context.local;
  // Rasterised at its size in the window before scale animations, so that they do not ask the
  // library for a new size every frame.
  float scale = context.viewport.scale;
  const int width = pixels(area.width, scale), height = pixels(area.height, scale);
  SpriteRaster raster = sprites->raster(sprite, width, height, RasterForm::Texture);
  // A turned or scaled image is blitted from its pixels; the texture stays its mark in the draw
  // list (and what it is drawn from at rest).
  if (blitsRaster(context)) raster.pixels = sprites->raster(sprite, width, height, RasterForm::Pixels).pixels;
  Vec2 corners[4] = {context.toWindowPoint(area.min()), context.toWindowPoint({area.x + area.width, area.y}),
                     context.toWindowPoint(area.max()), context.toWindowPoint({area.x, area.y + area.height})};
  drawRaster(context, raster.texture, raster.pixels, raster.opaque, corners, colour);
}

}  // namespace engine::ui
