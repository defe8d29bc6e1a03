#pragma once
// Draws a sprite's raster straight into a 32-bit surface through an exact affine map, tinted and
// alpha-blended. The software renderer's own drawing of turned, blended quads costs about ten
// times as much per pixel, which a frame of the game cannot afford.
#include <SDL2/SDL.h>

#include "engine/core/Math.h"

namespace engine {

// `unitToPixels` maps the unit square around the origin (local y up, the raster upright on it)
// onto `target`, as WorldPainter's quads do; each pixel whose centre falls inside takes the raster's
// nearest texel. `source` and `target` are 32-bit ARGB, `source` with premultiplied alpha (see
// premultiply); the target is a window's pixels and comes out opaque. Only the pixels inside
// `clip` change.
// An `opaque` source (every texel of alpha 255) drawn upright at its own size is copied row by
// row, as a full-screen background is.
void blitAffine(const SDL_Surface& source, bool opaque, SDL_Surface& target, const Affine2& unitToPixels,
                SDL_Color tint, const SDL_Rect& clip);
// The whole pixels that blitAffine may change for `unitToPixels`, before any clip: the unit
// square's bounds, rounded outwards. Empty when a number of the map is not finite.
SDL_Rect blitReach(const Affine2& unitToPixels);

// Turns a 32-bit ARGB surface of straight alpha into premultiplied alpha, in place; true when
// every pixel is opaque.
bool premultiply(SDL_Surface& surface);

// Whether every pixel of a 32-bit ARGB surface is opaque.
bool everyPixelOpaque(const SDL_Surface& surface);

}  // namespace engine
