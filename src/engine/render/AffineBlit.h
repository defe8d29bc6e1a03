#pragma once
// Draws a sprite's raster straight into a 32-bit surface through an exact affine map, tinted and
// alpha-blended. The software renderer's own drawing of turned, blended quads costs about ten
// times as much per pixel, which a frame of the game cannot afford.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class TexelHull;

// The pixels [first, last) of a row; none when last <= first.
struct RowStretch {
  int first = 0, last = 0;
};

// Of each row of a clip, the stretches of pixels to draw, in order and apart: those of row
// clip.y + r are stretches[starts[r]] up to stretches[starts[r + 1]].
struct RowSpans {
  std::vector<size_t> starts;
  std::vector<RowStretch> stretches;
};

// `unitToPixels` maps the unit square around the origin (local y up, the raster upright on it)
// onto `target`, as WorldPainter's quads do; each pixel whose centre falls inside takes the raster's
// nearest texel. `source` and `target` are 32-bit ARGB, `source` with premultiplied alpha (see
// premultiply); the target is a window's pixels and comes out opaque. Only the pixels inside
// `clip` change.
// An `opaque` source (every texel of alpha 255) drawn upright at its own size is copied row by
// row, as a full-screen background is.
// With `skip`, the pixels of one stretch on each row of the clip (skip[row - clip.y]) stay as
// they are too.
// With `hull` (the outline of the source's texels that show, see TexelHull.h), the pixels
// outside it are left out without reading their clear texels; every other pixel takes the same
// texel as without it. With `within`, only the pixels of its stretches change.
void blitAffine(const SDL_Surface& source, bool opaque, SDL_Surface& target, const Affine2& unitToPixels,
                SDL_Color tint, const SDL_Rect& clip, const RowStretch* skip = nullptr,
                const TexelHull* hull = nullptr, const RowSpans* within = nullptr);
// Draws the part of an untinted blitAffine of `source` that hides whatever lies under it: on each
// row of `clip`, the stretch of pixels from the first one whose texel is opaque for as long as
// they stay opaque, each the very texel blitAffine gives it. `stretches` gets those stretches,
// one a row of the clip (empty where a row has none). What is drawn under them before may be
// left out, and the rest of `source` drawn after them with them skipped: the same picture.
void blitOpaqueStretches(const SDL_Surface& source, SDL_Surface& target, const Affine2& unitToPixels,
                         const SDL_Rect& clip, std::vector<RowStretch>& stretches, const TexelHull* hull = nullptr);
// The whole pixels that blitAffine may change for `unitToPixels`, before any clip: the unit
// square's bounds, rounded outwards. Empty when a number of the map is not finite.
SDL_Rect blitReach(const Affine2& unitToPixels);
// The whole pixels from (left, top) to (right, bottom), rounded outwards and `margin` more on
// each side; empty when a bound is not finite.
template <class Real>
SDL_Rect wholePixelsAround(Real left, Real top, Real right, Real bottom, Real margin = 0) {
  if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) || !std::isfinite(bottom)) return {};
  auto whole = [](Real value) {
    constexpr Real kFar = 1e8;  // beyond any window, and still an int
    return static_cast<int>(std::clamp(value, -kFar, kFar));
  };
  const int x = whole(std::floor(left) - margin), y = whole(std::floor(top) - margin);
  return {x, y, whole(std::ceil(right) + margin) - x, whole(std::ceil(bottom) + margin) - y};
}

// Turns a 32-bit ARGB surface of straight alpha into premultiplied alpha, in place; true when
// every pixel is opaque.
bool premultiply(SDL_Surface& surface);

// Whether every pixel of a 32-bit ARGB surface is opaque.
bool everyPixelOpaque(const SDL_Surface& surface);
// The share of a 32-bit ARGB surface's pixels that are opaque, from 0 to 1 (0 when it has none).
float opaqueShare(const SDL_Surface& surface);

}  // namespace engine
