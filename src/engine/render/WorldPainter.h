#pragma once
// The frame's world drawing: textured quads placed by exact affine maps into the window, in the
// order they come. With SDL's software renderer they are drawn straight into the window's pixels
// (see AffineBlit.h), all of them or only inside the areas a frame changed, a large area in bands
// of rows on a few threads; otherwise they go to SDL_RenderGeometry in batches of one texture.
#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Math.h"
#include "engine/render/AffineBlit.h"
#include "engine/render/CanvasViewport.h"
#include "engine/render/CoverRows.h"
#include "engine/render/RowBands.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TexelHull.h"

namespace engine {

// What a frame's world draws straight into the window's pixels, in order: the canvas's
// background (unless the first quad hides it), then each quad. Kept from one frame to the next,
// it tells which of them changed.
struct WorldPicture {
  struct Quad {
    const SDL_Surface* pixels;
    std::uint64_t stamp;  // of the raster (SpriteRaster::stamp)
    bool opaque;
    float opaqueShare;  // of the raster's texels (SpriteRaster::opaqueShare)
    const TexelHull* hull;  // of the raster's texels (SpriteRaster::hull)
    Affine2 unitToWindow;
    SDL_Color tint;
    SDL_Rect reach;  // the pixels it may change, within the clip
    // The window pixels it may change lie in this convex outline (its raster's, or its square).
    std::array<CoverRows::Corner, TexelHull::kSides> outline;
    int outlineCorners;

    // Draws the same pixels over the same pixels.
    bool sameAs(const Quad& other) const;
  };

  SDL_Rect clip{};
  bool paintsBackground = false;
  SDL_Color background{};
  std::vector<Quad> quads;

  // Whether the background of both draws the same pixels.
  bool sameBackground(const WorldPicture& other) const;
};

enum class WorldDrawing {
  Fastest,       // straight into the pixels where the renderer draws in software
  GeometryOnly,  // always through SDL_RenderGeometry
};

class WorldPainter {
 public:
  WorldPainter(SDL_Renderer* renderer, SpriteLibrary& sprites, WorldDrawing drawing);

  // Starts the world of a frame drawn into `viewport` and kept inside `clip` (window pixels),
  // on a canvas of `background` over what SDL has drawn so far.
  // `viewCentre` is the world point drawn at the canvas's centre.
  void begin(const CanvasViewport& viewport, const SDL_Rect& clip, Colour background, Vec2 viewCentre = {});
  // Ends it: everything queued is drawn before SDL draws anything else.
  void end();
  // Ends it drawing only the pixels inside `areas` (which do not overlap); the rest of the
  // window is left as it is. Only for a frame drawn straight into the window's pixels.
  // With `earlier`, the world the window's pixels show now, and `earlierOverlay` all that was
  // drawn over it: where neither covered the backdrop, and the backdrop is the same, it is not
  // copied again.
  void end(const std::vector<SDL_Rect>& areas, const WorldPicture* earlier = nullptr,
           const std::vector<SDL_Rect>* earlierOverlay = nullptr);
  // Whether frames are drawn straight into the window's pixels, as `picture` then tells.
  bool drawsIntoWindowPixels() const { return directTarget() != nullptr; }
  const WorldPicture& picture() const { return picture_; }

  // World units to window pixels for this frame.
  const Affine2& worldToWindow() const { return worldToWindow_; }
  SpriteLibrary& sprites() const { return *sprites_; }
  // A sprite's raster in the form this frame draws from (pixels when drawing straight into the
  // window's, else a texture).
  SpriteRaster raster(const std::string& sprite, int pixelWidth, int pixelHeight) const {
    return sprites_->raster(sprite, pixelWidth, pixelHeight, direct_ ? RasterForm::Pixels : RasterForm::Texture);
  }

  // The unit square around the origin (local y up, the raster upright on it) mapped into the
  // window by `unitToWindow`, tinted by `colour`.
  void quad(const SpriteRaster& raster, const Affine2& unitToWindow, Colour colour);
  // Whether that square shows on the canvas at all: callers skip the raster of one that does not.
  bool onCanvas(const Affine2& unitToWindow) const;

  // The window pixels that the unit square covers along its own x and y, for asking the
  // sprite library for a sharp raster.
  static Vec2 pixelSize(const Affine2& unitToWindow);

 private:
  void flushGeometry();
  SDL_Surface* directTarget() const;
  // Whether this first quad hides the whole canvas (the play field's backdrop does), so that its
  // background need not be painted: one pass over a full screen of pixels less.
  bool hidesCanvas(const SpriteRaster& raster, const Affine2& unitToWindow, SDL_Color tint) const;
  // Draws the picture's pixels inside `area` (within the clip).
  void drawDirect(const SDL_Rect& area) const;
  // Sets the outline of a quad of `raster`.
  static void outline(const SpriteRaster& raster, WorldPicture::Quad& quad);
  // Whether `earlier` was drawn over the same backdrop as this picture.
  bool sameBackdrop(const WorldPicture& earlier) const;
  // The pixels of `area` that the earlier frame covered over its backdrop.
  const RowSpans& earlierCover(const SDL_Rect& area) const;
  // The quad of the picture whose opaque texels hide the most of `area` beneath them, worth
  // drawing those first so that what lies under them is left out; none when no quad is.
  std::optional<size_t> coveringQuad(const SDL_Rect& area) const;

  SDL_Renderer* renderer_;
  SpriteLibrary* sprites_;
  WorldDrawing drawing_;
  Affine2 worldToWindow_;
  SDL_FRect canvas_{};
  SDL_Rect clip_{};
  SDL_Surface* direct_ = nullptr;  // the window's pixels while this frame draws into them
  bool locked_ = false;
  WorldPicture picture_;  // direct drawing: what the bands draw
  // While a frame's changes are drawn: the frame before, when it was drawn over the same
  // backdrop, and what its overlay drew.
  const WorldPicture* earlier_ = nullptr;
  const std::vector<SDL_Rect>* earlierOverlay_ = nullptr;
  RowBands bands_;
  SDL_Texture* batchTexture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
