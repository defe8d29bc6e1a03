#pragma once
// An element's filled rounded rectangle. Where SDL draws in software, an upright one is a texture
// kept between frames: there every triangle of geometry costs a blended pass over its whole bounds,
// a copy of the texture one pass over the shape. It is rasterised again only when the rect's size,
// corners, colour or place within a pixel change. Turned and scaled elements, and renderers that
// draw on a GPU, get geometry (fillRoundedRect). A copy starts empty; the texture goes with its
// owner, which must go before the renderer it was drawn with.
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

  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::optional<RoundedRectLook> look_;
};

}  // namespace engine::ui
