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
void blitAffine(const SDL_Surface& source, SDL_Surface& target, const Affine2& unitToPixels, SDL_Color tint,
                const SDL_Rect& clip);

// Turns a 32-bit ARGB surface of straight alpha into premultiplied alpha, in place.
void premultiply(SDL_Surface& surface);

}  // namespace engine
