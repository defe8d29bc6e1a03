#pragma once
// The frame's world drawing: textured quads placed by exact affine maps into the window, culled
// against the canvas and handed to SDL in batches of one texture, in the order they came.
#include <SDL2/SDL.h>

#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Math.h"
#include "engine/render/CanvasViewport.h"

namespace engine {

class SpriteLibrary;

class WorldPainter {
 public:
  WorldPainter(SDL_Renderer* renderer, SpriteLibrary& sprites);

  // Starts a frame drawn into `viewport`.
  void begin(const CanvasViewport& viewport);
  // World units to window pixels for this frame.
  const Affine2& worldToWindow() const { return worldToWindow_; }
  SpriteLibrary& sprites() const { return *sprites_; }

  // The unit square around the origin (local y up, the texture upright on it) mapped into the
  // window by `unitToWindow`, tinted by `colour`.
  void quad(SDL_Texture* texture, const Affine2& unitToWindow, Colour colour);
  // Whether that square shows on the canvas at all: callers skip the texture of one that does not.
  bool onCanvas(const Affine2& unitToWindow) const;
  // Hands the queued quads to SDL; call before anything else draws.
  void flush();

  // The window pixels that the unit square covers along its own x and y, for asking the
  // sprite library for a sharp texture.
  static Vec2 pixelSize(const Affine2& unitToWindow);

 private:
  SDL_Renderer* renderer_;
  SpriteLibrary* sprites_;
  Affine2 worldToWindow_;
  SDL_FRect canvas_{};
  SDL_Texture* batchTexture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
