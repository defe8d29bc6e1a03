/*
 * Draws small rasters through affine maps in software and checks the pixels read back, then checks
 * how rows are split into bands. The drawing tests build ARGB surfaces, premultiply those with
 * see-through texels, blit onto a target of known colour and compare. A map takes the unit square,
 * centred on the origin with y up, to pixels with y down, so an upright map has a negative fourth
 * number. The stretches test draws one picture in two orders and needs both to agree exactly.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/AffineBlit.h"
#include "engine/render/RowBands.h"
#include "engine/render/Screenshot.h"

using engine::Affine2;
using engine::SurfacePtr;

namespace {

// The fill is written as a raw 0xAARRGGBB pixel, with no blending or premultiplying, so a
// see-through fill has to go through premultiply before it is blitted.
SurfacePtr surface(int width, int height, Uint32 fill) {
  SurfacePtr made(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(made.get(), nullptr, fill);
  return made;
}

// The pitch is in bytes and may exceed the row's width, so it is divided by four to step in whole
// pixels. Nothing checks x and y: they must lie inside the image.
Uint32 at(const SDL_Surface& image, int x, int y) {
  return static_cast<const Uint32*>(image.pixels)[y * image.pitch / 4 + x];
}

// The unit square onto the whole of a width x height target, upright.
Affine2 filling(int width, int height) {
  // For 10 x 10 this gives {10, 0, 0, -10, 5, 5}: the square's top left corner (-0.5, 0.5) lands
  // at (0, 0) and its bottom right (0.5, -0.5) at (10, 10).
  return {static_cast<float>(width), 0, 0, -static_cast<float>(height), width / 2.0f, height / 2.0f};
}

int channel(Uint32 pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xff); }

}  // namespace

TEST(AffineBlit, BlendsPremultipliedTexelsThroughTheTint) {
  struct Case {
    const char* what;
    Uint32 texel;  // straight alpha, before premultiplying
    SDL_Color tint;
    Uint32 under, expected;
  };
  // The result is the tinted texel plus what is under it times the alpha left over. Half
  // see-through red over blue: red premultiplies to 0x80, and blue keeps 255 * (255 - 128) / 255 =
  // 127, or 0x7f. The tint's alpha fades in the same way, so white at tint alpha 128 over black
  // gives 0x80 in each channel.
  const Case cases[] = {
      {"opaque", 0xff336699, {255, 255, 255, 255}, 0xff000000, 0xff336699},
      {"clear", 0x00ffffff, {255, 255, 255, 255}, 0xff102030, 0xff102030},
      {"half see-through white over black", 0x80ffffff, {255, 255, 255, 255}, 0xff000000, 0xff808080},
      {"half see-through red over blue", 0x80ff0000, {255, 255, 255, 255}, 0xff0000ff, 0xff80007f},
      {"tinted", 0xffffffff, {255, 128, 0, 255}, 0xff000000, 0xffff8000},
      {"faded by the tint", 0xffffffff, {255, 255, 255, 128}, 0xff000000, 0xff808080},
      {"tinted and see-through", 0x80ffffff, {0, 255, 0, 255}, 0xffff0000, 0xff7f8000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SurfacePtr texel = surface(1, 1, c.texel);
    // The result tells whether the raster is opaque throughout, and it is handed on to the blit as
    // its opaque flag.
    bool opaque = engine::premultiply(*texel);
    EXPECT_EQ(opaque, (c.texel >> 24) == 0xff);
    SurfacePtr target = surface(4, 4, c.under);
    engine::blitAffine(*texel, opaque, *target, filling(4, 4), c.tint, {0, 0, 4, 4});
    // Only blue, green and red are compared, each within 1 to leave room for rounding; the
    // target's alpha is not checked.
    for (int shift : {0, 8, 16}) EXPECT_NEAR(channel(at(*target, 2, 1), shift), channel(c.expected, shift), 1) << shift;
  }
}

TEST(AffineBlit, PlacesTexelsThroughTheMapAndOnlyInsideTheClip) {
  // A 2 x 2 raster: red, green on top; blue, white below.
  SurfacePtr raster = surface(2, 2, 0);
  // These texels are fully opaque, so premultiplying would leave them as they are and is skipped.
  auto* texels = static_cast<Uint32*>(raster->pixels);
  const Uint32 red = 0xffff0000, green = 0xff00ff00, blue = 0xff0000ff, white = 0xffffffff, grey = 0xff404040;
  texels[0] = red;
  texels[1] = green;
  texels[raster->pitch / 4] = blue;
  texels[raster->pitch / 4 + 1] = white;
  struct Case {
    const char* what;
    Affine2 unitToPixels;
    SDL_Rect clip;
    Uint32 topLeft, topRight, bottomLeft, bottomRight;  // at (2, 2), (7, 2), (2, 7), (7, 7)
  };
  // In the quarter turn, x' = -10y + 5 and y' = -10x + 5, so green's corner (0.5, 0.5) goes to (0,
  // 0), the top left. The smaller map covers only pixels 0 to 3 each way: the centre (2.5, 2.5) is
  // 0.625 of the way across and down, which falls in the second column and row, white. The other
  // three points stay grey.
  const Case cases[] = {
      {"upright", filling(10, 10), {0, 0, 10, 10}, red, green, blue, white},
      {"mirrored", {-10, 0, 0, -10, 5, 5}, {0, 0, 10, 10}, green, red, white, blue},
      {"a quarter turn", Affine2{0, -10, -10, 0, 5, 5}, {0, 0, 10, 10}, green, white, red, blue},
      {"clipped to the left half", filling(10, 10), {0, 0, 5, 10}, red, grey, blue, grey},
      {"smaller, in the top left", {4, 0, 0, -4, 2, 2}, {0, 0, 10, 10}, white, grey, grey, grey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An opaque raster must give the same picture whether or not the caller says it is opaque.
    for (bool opaque : {true, false}) {
      SurfacePtr target = surface(10, 10, grey);
      engine::blitAffine(*raster, opaque, *target, c.unitToPixels, {255, 255, 255, 255}, c.clip);
      EXPECT_EQ(at(*target, 2, 2), c.topLeft);
      EXPECT_EQ(at(*target, 7, 2), c.topRight);
      EXPECT_EQ(at(*target, 2, 7), c.bottomLeft);
      EXPECT_EQ(at(*target, 7, 7), c.bottomRight);
    }
  }
}

TEST(AffineBlit, ATurnedRasterWiderThanAStripTakesEachPixelsOwnTexel) {
  // A raster of distinct texels turned a quarter: pixel (x, y) shows texel (width - 1 - y, x).
  // The target is many strips of columns wide, and clipped to rows that are not a whole strip.
  const int width = 90, height = 200;
  // Row goes into green and column into blue. Both stay below 256 (at most 199 and 89), so no two
  // texels are alike and a wrong one shows up.
  SurfacePtr raster = surface(width, height, 0);
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column)
      static_cast<Uint32*>(raster->pixels)[row * raster->pitch / 4 + column] =
          0xff000000u | static_cast<Uint32>(row) << 8 | static_cast<Uint32>(column);
  // Here x' = -200y + 100 and y' = -90x + 45, so the target is 200 wide and 90 high, the raster's
  // sides swapped.
  const Affine2 quarterTurn{0, -static_cast<float>(width), -static_cast<float>(height), 0, height / 2.0f, width / 2.0f};
  for (bool opaque : {true, false}) {
    SurfacePtr target = surface(height, width, 0xff404040);
    // Rows 5 to 74 are drawn; those above and below must keep the grey fill.
    const SDL_Rect clip{0, 5, height, 70};
    engine::blitAffine(*raster, opaque, *target, quarterTurn, {255, 255, 255, 255}, clip);
    for (int y = 0; y < width; ++y)
      for (int x = 0; x < height; ++x) {
        const bool inClip = y >= clip.y && y < clip.y + clip.h;
        const Uint32 expected = inClip ? 0xff000000u | static_cast<Uint32>(x) << 8 | static_cast<Uint32>(width - 1 - y)
                                       : 0xff404040u;
        ASSERT_EQ(at(*target, x, y), expected) << x << "," << y;
      }
  }
}

TEST(AffineBlit, MapsWithoutAreaOrWithNonFiniteNumbersDrawNothingAndHugeOnesCoverAll) {
  SurfacePtr raster = surface(4, 4, 0xffffffff);
  const float nan = std::numeric_limits<float>::quiet_NaN(), infinity = std::numeric_limits<float>::infinity();
  struct Case {
    Affine2 map;
    Uint32 expected;
  };
  // The hair-thin map has a determinant of about 1, so a test of area alone would let it pass; it
  // lies at x = 5, between the pixel centres 4.5 and 5.5. For 1e30 the product of the sides
  // overflows a float, yet the target must still be covered. The last map spans x from -800000 to
  // 200000, which takes in the whole target though its centre is far outside.
  const Case cases[] = {
      {{0, 0, 0, 0, 5, 5}, 0xff000000},       // no size
      {{10, 0, 20, 0, 5, 5}, 0xff000000},     // flattened to a line
      {{1e-7f, 0, 0, 1e7f, 5, 5}, 0xff000000},  // thinner than a hair
      {{nan, 0, 0, 10, 5, 5}, 0xff000000},
      {{10, 0, 0, 10, infinity, 5}, 0xff000000},
      {{1e30f, 0, 0, 1e30f, 5, 5}, 0xffffffff},  // far bigger than the target
      {{1e6f, 0, 0, 1e6f, -3e5f, 5}, 0xffffffff},
  };
  for (const Case& c : cases) {
    SurfacePtr target = surface(10, 10, 0xff000000);
    engine::blitAffine(*raster, true, *target, c.map, {255, 255, 255, 255}, {0, 0, 10, 10});
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) ASSERT_EQ(at(*target, x, y), c.expected) << c.map.a << " at " << x << "," << y;
  }
}

TEST(AffineBlit, OpaqueStretchesDrawnFirstAndLeftOutBeneathMakeTheSamePicture) {
  // A disc of distinct opaque texels with a see-through ring inside and a soft rim, over a
  // backdrop and a tinted square that lies partly under it, then a faded square over it.
  const int side = 120;
  SurfacePtr disc = surface(side, side, 0);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const double distance = std::hypot(x + 0.5 - side / 2.0, y + 0.5 - side / 2.0);
      // From the centre outwards: opaque to 20, faint to 24, opaque again to 58, soft to 60, then
      // clear. A row through the middle therefore has its opaque texels broken up by the ring.
      const Uint32 alpha = distance > 60 ? 0 : distance > 58 ? 0x80 : (distance > 20 && distance < 24) ? 0x40 : 0xff;
      static_cast<Uint32*>(disc->pixels)[y * disc->pitch / 4 + x] =
          alpha << 24 | static_cast<Uint32>(x * 2) << 16 | static_cast<Uint32>(y * 2) << 8 | 0x33;
    }
  engine::premultiply(*disc);
  // By area the opaque part is about (58² - 24² + 20²) * pi / 120² = 0.695, inside the allowed
  // 0.66 to 0.70.
  EXPECT_NEAR(engine::opaqueShare(*disc), 0.68, 0.02);
  SurfacePtr backdrop = surface(200, 200, 0xff203040), square = surface(8, 8, 0xc0ff8000);
  engine::premultiply(*square);
  struct Case {
    const char* what;
    float degrees, scale;
    SDL_Rect clip;
  };
  const Case cases[] = {
      {"upright", 0, 1, {0, 0, 200, 200}},
      {"turned and grown", 33, 1.3f, {0, 0, 200, 200}},
      {"turned, in a clip across it", 250, 1, {70, 30, 55, 150}},
  };
  // The first square covers x 25 to 95 and y 45 to 95, partly beneath the disc; the second covers
  // 90 to 130 both ways, on top of it.
  const Affine2 whole = filling(200, 200), under{70, 0, 0, -50, 60, 70}, over{40, 0, 0, -40, 110, 110};
  const SDL_Color plain{255, 255, 255, 255}, tinted{200, 255, 90, 255}, faded{255, 255, 255, 90};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // At 0 degrees the map below is {length, 0, 0, -length, 100, 100}, upright; growing degrees
    // turn it clockwise on the screen.
    const float turn = c.degrees * engine::kDegreesToRadians, length = side * c.scale;
    const Affine2 placed{length * std::cos(turn), length * std::sin(turn), length * std::sin(turn),
                         -length * std::cos(turn), 100, 100};
    // The first target is painted plainly from back to front and serves as the reference for the
    // second.
    SurfacePtr inTurn = surface(200, 200, 0xff000000), stretchesFirst = surface(200, 200, 0xff000000);
    engine::blitAffine(*backdrop, true, *inTurn, whole, plain, c.clip);
    engine::blitAffine(*square, false, *inTurn, under, tinted, c.clip);
    engine::blitAffine(*disc, false, *inTurn, placed, plain, c.clip);
    engine::blitAffine(*square, false, *inTurn, over, faded, c.clip);

    std::vector<engine::RowStretch> stretches;
    // This has to come before the backdrop: it draws the disc's opaque stretches and records one
    // per clip row, which the later blits take in order to leave those pixels out.
    engine::blitOpaqueStretches(*disc, *stretchesFirst, placed, c.clip, stretches);
    ASSERT_EQ(stretches.size(), static_cast<size_t>(c.clip.h));
    int covered = 0;
    // A row without an opaque stretch may hold last <= first, so it counts as zero rather than
    // lowering the sum.
    for (const engine::RowStretch& stretch : stretches) covered += std::max(0, stretch.last - stretch.first);
    EXPECT_GT(covered, c.clip.w * c.clip.h / 8) << "the disc's face is drawn first";
    engine::blitAffine(*backdrop, true, *stretchesFirst, whole, plain, c.clip, stretches.data());
    engine::blitAffine(*square, false, *stretchesFirst, under, tinted, c.clip, stretches.data());
    // The disc is drawn again for what its stretches left over, the soft rim and the ring, which
    // must blend over the backdrop and square now in place.
    engine::blitAffine(*disc, false, *stretchesFirst, placed, plain, c.clip, stretches.data());
    // No stretches are passed here: this square lies over the disc, and leaving out the disc's
    // pixels would lose it there.
    engine::blitAffine(*square, false, *stretchesFirst, over, faded, c.clip);
    // Colours must match exactly, with no allowance for rounding; only alpha is masked off.
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x)
        ASSERT_EQ(at(*stretchesFirst, x, y) & 0xffffff, at(*inTurn, x, y) & 0xffffff) << x << "," << y;
  }
}

TEST(RowBands, EveryRowIsDrawnOnceInEveryRun) {
  for (int bands : {1, 2, 4}) {
    SCOPED_TRACE(bands);
    engine::RowBands split(bands);
    EXPECT_EQ(split.bands(), bands);
    // One and three rows are fewer than four bands, so some bands may have nothing to draw.
    for (int rows : {1, 3, 1080, 1920}) {
      // The counters are atomic so that bands may count from several threads at once. The ten
      // extra ones at the front stand for rows before the range, which starts at 10 and must leave
      // them at zero.
      std::vector<std::atomic<int>> drawn(static_cast<size_t>(rows) + 10);
      for (int run = 0; run < 20; ++run)
        split.run(10, 10 + rows, [&](int first, int last) {
          for (int row = first; row < last; ++row) ++drawn[static_cast<size_t>(row)];
        });
      // After 20 runs each row in the range must stand at exactly 20: less means a row was skipped
      // or a run returned early, more means bands overlapped.
      for (size_t row = 0; row < drawn.size(); ++row) ASSERT_EQ(drawn[row].load(), row < 10 ? 0 : 20) << row;
    }
  }
}
