#pragma once
// A coloured rectangle (panels, buttons: rounded when cornerRadius > 0) or, with a sprite name,
// an icon from assets/sprites tinted by the colour. Presses stop at it unless raycastTarget is
// off, so a panel's background blocks whatever lies under the panel.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Colour.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/MadeWhenDrawn.h"
#include "engine/ui/RoundedRectTexture.h"

namespace engine::ui {

class Image : public Behaviour<Image>, public Tintable {
 public:
  std::string sprite;        // empty: a plain rectangle of the colour
  float cornerRadius = 0;    // canvas units; plain rectangles only
  bool preserveAspect = false;  // sprites: fit inside the rect keeping the sprite's proportions
  bool raycastTarget = true;

  Image() = default;
  explicit Image(Colour colour) : colour_(colour) {}

  Colour colour() const override { return colour_; }
  void setColour(Colour colour) override { colour_ = colour; }

  // Draws it, its colour multiplied by `tint` (a disabled button's dimming). Sprites come from the
  // renderer's sprite library; headless runs have none and draw no sprites.
  void draw(const DrawContext& context, Colour tint);

 private:
  Colour colour_;
  MadeWhenDrawn<RoundedRectTexture> shape_;
};

}  // namespace engine::ui
