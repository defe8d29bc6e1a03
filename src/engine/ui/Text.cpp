#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

// Eight copies around the glyphs make an even rim at the sizes captions are drawn.
constexpr float kDiagonal = 0.7071f;
constexpr Vec2 kRimDirections[] = {{1, 0},  {-1, 0}, {0, 1},  {0, -1}, {kDiagonal, kDiagonal},
                                   {-kDiagonal, kDiagonal}, {kDiagonal, -kDiagonal}, {-kDiagonal, -kDiagonal}};

}  // namespace

void Text::draw(const DrawContext& context) {
  const TextRun shown = run();
  if (outline > 0) {
    Colour rim = outlineColour;
    rim.a *= colour_.a;
    for (Vec2 direction : kRimDirections) {
      Rect moved = context.local;
      moved.x += direction.x * outline;
      moved.y += direction.y * outline;
      texture_->draw(context.within(moved), shown, rim);
    }
  }
  texture_->draw(context, shown, colour_);
}

}  // namespace engine::ui
