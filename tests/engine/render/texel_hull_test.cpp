/*
 * Draws generated rasters through the blitter twice, once plainly and once with a hull built from
 * the raster, and compares the two targets byte for byte. Passing the hull must not alter a pixel,
 * and whatever a blit changes must lie in the rectangle the hull gives for that map. The helpers
 * build the same image for the same arguments, so a fresh backdrop can stand for the target before
 * a blit. The hull's limits are also checked by themselves, on a raster with a single visible
 * texel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/AffineBlit.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TexelHull.h"

using engine::Affine2;
using engine::SurfacePtr;
using engine::TexelHull;

namespace {

// A raster whose texel (x, y) has alpha `alpha(x, y)` and colours of its own, premultiplied.
SurfacePtr shape(int width, int height, const std::function<Uint32(int, int)>& alpha) {
  SurfacePtr made(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      static_cast<Uint32*>(made->pixels)[y * made->pitch / 4 + x] =
          alpha(x, y) << 24 | static_cast<Uint32>(x * 7 % 256) << 16 | static_cast<Uint32>(y * 5 % 256) << 8 | 0x5a;
  // Premultiplying has to come last, as it scales the colours by the alpha that the loop has just
  // written.
  engine::premultiply(*made);
  return made;
}

// An opaque target of distinct pixels, so that any pixel changed shows.
SurfacePtr backdrop(int width, int height) {
  SurfacePtr made(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  // The flat index relies on rows without padding, which holds at four bytes a pixel. The product
  // wraps as unsigned and the shift leaves 24 bits, so the alpha of 0xff stays intact.
  for (int i = 0; i < width * height; ++i)
    static_cast<Uint32*>(made->pixels)[i] = 0xff000000u | static_cast<Uint32>(i * 2654435761u >> 8);
  return made;
}

Uint32 at(const SDL_Surface& image, int x, int y) {
  return static_cast<const Uint32*>(image.pixels)[y * image.pitch / 4 + x];
}

// Whole rows are compared with the first surface's pitch and height, so both must share size and
// format.
bool samePixels(const SDL_Surface& a, const SDL_Surface& b) {
  return std::memcmp(a.pixels, b.pixels, static_cast<size_t>(a.pitch) * a.h) == 0;
}

bool inside(const SDL_Rect& rect, int x, int y) {
  return x >= rect.x && x < rect.x + rect.w && y >= rect.y && y < rect.y + rect.h;
}

}  // namespace

TEST(TexelHull, HoldsEveryTexelThatShowsAndNoneOfAnEmptyRaster) {
  SurfacePtr clear = shape(40, 30, [](int, int) { return 0u; });
  EXPECT_TRUE(TexelHull::of(*clear).empty());

  // One texel in a corner: every side holds its square, and nothing far beyond it.
  SurfacePtr dot = shape(40, 30, [](int x, int y) { return x == 37 && y == 2 ? 0x10u : 0u; });
  const TexelHull hull = TexelHull::of(*dot);
  ASSERT_FALSE(hull.empty());
  for (int side = 0; side < TexelHull::kSides; ++side) {
    const TexelHull::Point normal = TexelHull::normal(side);
    double furthest = -1e9;
    for (const TexelHull::Point corner : {TexelHull::Point{37, 2}, {38, 2}, {37, 3}, {38, 3}})
      furthest = std::max(furthest, normal.u * corner.u + normal.v * corner.v);
    // For a normal of (1, 0) the furthest corner lies at 38, so the limit must be from 38 to 40: a
    // smaller one would cut into the texel.
    EXPECT_GE(hull.limit(side), furthest) << side;
    EXPECT_LE(hull.limit(side), furthest + 2) << side;
  }
}

TEST(TexelHull, BlitsWithTheOutlineDrawTheSamePixelsAndOnlyWithinItsReach) {
  const int side = 96;
  struct Shape {
    const char* what;
    std::function<Uint32(int, int)> alpha;
  };
  const Shape shapes[] = {
      {"disc with a soft rim", [](int x, int y) {
         // Distances run from texel centres to the middle at 48. In row 48, x = 4 is about 43.5
         // away and gets the soft 0x70, while x = 3 is about 44.5 away and stays clear.
         const double distance = std::hypot(x + 0.5 - side / 2.0, y + 0.5 - side / 2.0);
         return distance > 44 ? 0u : distance > 41 ? 0x70u : 0xffu;
       }},
      {"thin bar off the centre",
       [](int x, int y) { return x >= 52 && x < 60 && y >= 10 && y < 90 ? (y < 14 ? 0x30u : 0xffu) : 0u; }},
      {"two specks in opposite corners",
       [](int x, int y) { return (x == 3 && y == 90) || (x == 88 && y == 1) ? 0xc0u : 0u; }},
  };
  struct Placing {
    const char* what;
    float degrees, scaleX, scaleY;
    SDL_Rect clip;
  };
  const Placing placings[] = {
      {"upright", 0, 1, 1, {0, 0, 260, 260}},
      {"turned", 37, 1, 1, {0, 0, 260, 260}},
      {"turned at 45 degrees and grown", 45, 2.1f, 2.1f, {0, 0, 260, 260}},
      {"turned, squeezed and mirrored", 200, -0.6f, 1.4f, {0, 0, 260, 260}},
      {"a quarter turn, in a clip across it", 90, 1.2f, 1, {100, 40, 50, 190}},
      {"nearly upright, in a clip", 0.01f, 1.5f, 1.5f, {60, 60, 90, 120}},
  };
  const SDL_Color tints[] = {{255, 255, 255, 255}, {90, 200, 255, 160}};
  for (const Shape& s : shapes) {
    SurfacePtr raster = shape(side, side, s.alpha);
    const TexelHull hull = TexelHull::of(*raster);
    for (const Placing& p : placings) {
      SCOPED_TRACE(std::string(s.what) + ", " + p.what);
      // The raster's size goes into the scale: 2.1 becomes 96 * 2.1 = 201.6, and a negative factor
      // mirrors.
      const Affine2 map = Affine2::fromTRS({130, 125}, p.degrees, {side * p.scaleX, side * p.scaleY});
      const SDL_Rect reach = hull.reach(map, side, side);
      for (const SDL_Color& tint : tints) {
        SurfacePtr without = backdrop(260, 260), with = backdrop(260, 260), before = backdrop(260, 260);
        engine::blitAffine(*raster, false, *without, map, tint, p.clip);
        engine::blitAffine(*raster, false, *with, map, tint, p.clip, nullptr, &hull);
        EXPECT_TRUE(samePixels(*without, *with)) << "tint alpha " << int{tint.a};
        for (int y = 0; y < 260; ++y)
          for (int x = 0; x < 260; ++x)
            if (at(*with, x, y) != at(*before, x, y)) {
              // The assertion ends the test at the first stray pixel, which spares the log
              // thousands of repeats.
              ASSERT_TRUE(inside(reach, x, y)) << x << "," << y;
            }
      }
      // The opaque stretches are found the same way too.
      SurfacePtr without = backdrop(260, 260), with = backdrop(260, 260);
      std::vector<engine::RowStretch> plainStretches, outlined;
      engine::blitOpaqueStretches(*raster, *without, map, p.clip, plainStretches);
      engine::blitOpaqueStretches(*raster, *with, map, p.clip, outlined, &hull);
      EXPECT_TRUE(samePixels(*without, *with));
      // Equal sizes must be certain before both lists are indexed by the same row.
      ASSERT_EQ(plainStretches.size(), outlined.size());
      for (size_t row = 0; row < outlined.size(); ++row) {
        EXPECT_EQ(plainStretches[row].first, outlined[row].first) << row;
        EXPECT_EQ(plainStretches[row].last, outlined[row].last) << row;
      }
    }
  }
}
