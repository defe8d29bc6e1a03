#pragma once
// The frame's world drawing: textured quads placed by exact affine maps into the window, in the
// order they come. With SDL's software renderer they are drawn straight into the window's pixels
// (see AffineBlit.h), in bands of rows on a few threads; otherwise they go to SDL_RenderGeometry
// in batches of one texture.
#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Math.h"
#include "engine/render/CanvasViewport.h"
#include "engine/render/RowBands.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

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
  struct DirectQuad {
    const SDL_Surface* pixels;
    bool opaque;
    Affine2 unitToWindow;
    SDL_Color tint;
  };

  void flushGeometry();
  SDL_Surface* directTarget() const;
  // Whether this first quad hides the whole canvas (the play field's backdrop does), so that its
  // background need not be painted: one pass over a full screen of pixels less.
  bool hidesCanvas(const SpriteRaster& raster, const Affine2& unitToWindow, SDL_Color tint) const;
  void drawDirect(int firstRow, int lastRow) const;

  SDL_Renderer* renderer_;
  SpriteLibrary* sprites_;
  WorldDrawing drawing_;
  Affine2 worldToWindow_;
  SDL_FRect canvas_{};
  SDL_Rect clip_{};
  SDL_Surface* direct_ = nullptr;  // the window's pixels while this frame draws into them
  bool locked_ = false;
  SDL_Color background_{};
  bool paintBackground_ = false;  // direct drawing: the bands paint the canvas's background first
  std::vector<DirectQuad> directQuads_;
  RowBands bands_;
  SDL_Texture* batchTexture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
