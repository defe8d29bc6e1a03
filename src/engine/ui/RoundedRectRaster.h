#pragma once
// An upright rounded rectangle as pixels for a texture: its colour, with alpha for how much of
// each pixel the shape covers (the same one-pixel soft edge that its geometry gets). Its edges lie
// on the middles of pixels, so the raster is a pixel longer each way than the rect: the first and
// last columns and rows are half covered. The pixel columns along the straight top and bottom
// sides are all alike, and so are the rows along the left and right sides: of a long run of them
// the raster keeps a tile, which drawing repeats, so a big panel needs little more than its corners.
#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/ui/TextRaster.h"

namespace engine::ui {

// The longest run of alike pixels that a raster keeps.
constexpr int kTilePixels = 64;

// Everything that changes the pixels of the raster.
struct RoundedRectLook {
  int width = 0, height = 0;  // window pixels from edge to edge
  float radius = 0;           // window pixels, at most half the width and half the height
  // 0xAARRGGBB, straight alpha. Baked into the pixels: SDL's software blend of a texture is
  // several times faster without a colour or alpha mod.
  Uint32 colour = 0;

  bool operator==(const RoundedRectLook&) const = default;
};

// The raster's pixels [0, extent) along one axis: the `stretch` pixels from `head` on are all
// alike (none when stretch is 0, and then head is the extent), and the raster keeps kTilePixels of
// them.
struct SliceAxis {
  int extent = 0, head = 0, stretch = 0;

  int rasterLength() const { return extent - stretch + (stretch > 0 ? kTilePixels : 0); }
  // The pixel of the whole shape that the raster's pixel `index` shows.
  int shapePixel(int index) const {
    if (index < head) return index;
    return index < head + kTilePixels ? head : index + stretch - kTilePixels;
  }
  // Covers the whole shape's pixels with runs from the raster: visit(at, length, rasterAt).
  template <typename Visit>
  void forEachRun(Visit visit) const {
    if (head > 0) visit(0, head, 0);
    for (int done = 0; done < stretch; done += kTilePixels)
      visit(head + done, std::min(kTilePixels, stretch - done), head);
    const int tail = head + stretch;
    if (tail < extent) visit(tail, extent - tail, head + kTilePixels);
  }
};

struct RoundedRectSlices {
  SliceAxis x, y;

  static RoundedRectSlices of(const RoundedRectLook& look);
};

// 32-bit ARGB of straight alpha, slices.x.rasterLength() by slices.y.rasterLength(); null when SDL
// cannot make the surface.
SurfacePtr rasteriseRoundedRect(const RoundedRectLook& look, const RoundedRectSlices& slices);

}  // namespace engine::ui
