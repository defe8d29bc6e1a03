#pragma once
// A sprite from assets/sprites drawn in the world, centred on its object and turned, scaled and
// moved with it (parents included).
//
// Size, in world units before the object's scale: `size` gives width and height, and a zero
// side follows the sprite's own proportions from the other. The default {0, 1} is one world
// unit high and as wide as the sprite's proportions make it; {0.5, 2} is exactly 0.5 x 2.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Colour.h"
#include "engine/core/Math.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

class SpriteRenderer : public Behaviour<SpriteRenderer>, public Tintable, public WorldDrawable {
 public:
  std::string sprite;  // a file name in assets/sprites without ".svg"; empty draws nothing
  Vec2 size{0, 1};
  bool flipX = false;  // mirrors the sprite about its own vertical axis
  bool flipY = false;
  int sortingOrder = 0;  // higher draws on top; equal orders draw in hierarchy order

  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string spriteName) : sprite(std::move(spriteName)) {}

  Colour colour() const override { return colour_; }
  void setColour(Colour colour) override { colour_ = colour; }

  // `requested` with its zero sides filled in from a sprite whose own size is `natural`.
  static Vec2 resolvedSize(Vec2 requested, Vec2 natural);

  int drawingOrder() const override { return sortingOrder; }
  void draw(WorldPainter& painter) const override;

 private:
  Colour colour_;
};

}  // namespace engine
