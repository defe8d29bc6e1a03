#pragma once
// A text's texture, rasterised again only when what it shows changes (string, size, wrap width,
// boldness, line alignment); colour and alpha are applied when drawing. A copy starts empty,
// so a cloned Text rasterises its own. The texture goes with its owner: the scene (and so every
// Text) must go before the renderer it was drawn with.
#include <SDL2/SDL.h>

#include <optional>
#include <string>

#include "engine/core/Colour.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/TextRaster.h"

namespace engine::ui {

// One text to draw inside the context's rect.
struct TextRun {
  const std::string& text;
  float fontSize = 48;  // canvas units
  TextAlign align = TextAlign::Centre;
  bool wrap = true;  // break lines to fit the rect's width
  bool bold = false;
  bool shrinkToFit = true;  // a single line wider than the rect is drawn smaller to fit it
};

// The size, in canvas units, that `run` takes when drawn in an area of `areaSize` with the real
// font, after a one-line label has shrunk to fit; none for an empty or undrawable text.
std::optional<Vec2> measureText(const TextRun& run, Vec2 areaSize, float pixelsPerUnit = 1);

class TextTexture {
 public:
  TextTexture() = default;
  TextTexture(const TextTexture&) {}
  TextTexture(TextTexture&& other) noexcept;
  TextTexture& operator=(const TextTexture&) = delete;
  ~TextTexture();

  void draw(const DrawContext& context, const TextRun& run, Colour colour);

 private:
  // The texture of this look on this renderer, smaller when it is wider than maxWidth pixels (0:
  // any width); null when it cannot be drawn (said once a look).
  SDL_Texture* texture(SDL_Renderer* renderer, const TextLook& look, int maxWidth);
  // That texture's pixels, premultiplied, for the game's blitter: made the first time a turned or
  // scaled text needs them, so that texts at rest keep no second copy.
  const SDL_Surface* pixels();
  void release();

  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SurfacePtr pixels_;
  int width_ = 0, height_ = 0;
  std::optional<TextLook> look_;  // as asked for, before any shrinking
  int maxWidth_ = 0;
};

}  // namespace engine::ui
