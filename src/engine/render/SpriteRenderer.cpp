/*
 * Draws a sprite as one tinted quad: its size is completed from the SVG's proportions and goes
 * into a unit-to-window matrix, which then decides whether anything is drawn and how large a
 * raster is requested.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/WorldPainter.h"

namespace engine {

Vec2 SpriteRenderer::resolvedSize(Vec2 requested, Vec2 natural) {
  // A request of {0, 1} for a 200 x 100 sprite gives {1 * 200 / 100, 1} = {2, 1}; {0, 0} stays
  // zero.
  if (requested.x == 0 && requested.y != 0) return {requested.y * natural.x / natural.y, requested.y};
  if (requested.y == 0 && requested.x != 0) return {requested.x, requested.x * natural.y / natural.x};
  return requested;
}

void SpriteRenderer::draw(WorldPainter& painter) const {
  if (sprite.empty() || !(colour_.a > 0)) return;
  SpriteLibrary& sprites = painter.sprites();
  Vec2 drawn = resolvedSize(size, sprites.naturalSize(sprite));
  Vec2 scale{flipX ? -drawn.x : drawn.x, flipY ? -drawn.y : drawn.y};
  Affine2 unitToWindow = painter.worldToWindow() * gameObject().worldMatrix() * Affine2::fromTRS({}, 0, scale);
  Vec2 pixels = WorldPainter::pixelSize(unitToWindow);
  // The negated comparison also turns away NaN sizes, which must not reach the casts to int below.
  if (!(pixels.x >= 0.5f && pixels.y >= 0.5f) || !painter.onCanvas(unitToWindow)) return;
  SpriteRaster raster = painter.raster(sprite, static_cast<int>(std::ceil(std::min(pixels.x, 1e5f))),
                                       static_cast<int>(std::ceil(std::min(pixels.y, 1e5f))));
  painter.quad(raster, unitToWindow, colour_);
}

}  // namespace engine
