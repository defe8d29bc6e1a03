#pragma once
// An element's filled rounded rectangle. Where SDL draws in software, an upright one is a texture
// kept between frames: there every triangle of geometry costs a blended pass over its whole bounds,
// a copy of the texture one pass over the shape. It is rasterised again only when the rect's size,
// corners, colour or place within a pixel change. Where the game's blitter draws into the window's
// pixels, a turned or scaled one is a white raster at its size before the scale, kept between
// frames (rasterised again only when that size or its corners change), blitted tinted by its
// colour. Other renderers (on a GPU) get geometry (fillRoundedRect). A copy starts empty; the
// textures go with their owner, which must go before the renderer they were drawn with.
#include <SDL2/SDL.h>

#include <optional>

#include "engine/core/Colour.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/RoundedRectRaster.h"

namespace engine::ui {

class RoundedRectTexture {
 public:
  RoundedRectTexture() = default;
  RoundedRectTexture(const RoundedRectTexture&) {}
  RoundedRectTexture(RoundedRectTexture&& other) noexcept;
  RoundedRectTexture& operator=(const RoundedRectTexture&) = delete;
  ~RoundedRectTexture();

  // The context's rect with rounded corners (radius in canvas units; 0 for square corners).
  void fill(const DrawContext& context, float cornerRadius, Colour colour);

 private:
  // The texture of this look on this renderer; null when SDL cannot make it (said once a look).
  SDL_Texture* texture(SDL_Renderer* renderer, const RoundedRectLook& look, const RoundedRectSlices& slices);
  void release();
  void releaseUpright();
  void releaseWhite();
  // Drops what was made for another renderer.
  void useRenderer(SDL_Renderer* renderer);
  // Turned or scaled, through the blitter; false when it cannot be (too big, SDL refuses).
  bool blit(const DrawContext& context, float cornerRadius, Colour colour);

  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::optional<RoundedRectLook> look_;
  // The blitter's white raster: its texture (which names its pixels, see DrawList), its
  // premultiplied pixels, and its look.
  SDL_Texture* whiteTexture_ = nullptr;
  SurfacePtr whitePixels_;
  std::optional<RoundedRectLook> whiteLook_;
};

}  // namespace engine::ui
