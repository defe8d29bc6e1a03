// How a drop-down looks: an arrow on the drop-down itself, and the open list of entries.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shapes.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

constexpr Colour kWhite{};
constexpr Colour kShadow{0, 0, 0, 0.35f};
constexpr float kShadowDrop = 10;
constexpr float kRowInset = 6;
constexpr float kFallbackFontSize = 44;

}  // namespace

void Dropdown::drawArrow(const DrawContext& context) const {
  const Rect& rect = context.local;
  if (rect.empty()) return;
  const Text* caption = gameObject().getComponentInChildren<Text>();
  Colour colour = caption ? caption->colour() : kWhite;
  if (!isInteractable()) colour = multiply(colour, Button::kDisabledTint);
  // In a rect 100 high, half is 14, the centre lies 45 in from the right edge and tip is 8.4.
  // Since y grows downwards, a positive tip puts the point below the base, and a negative one
  // swaps them.
  float half = rect.height * 0.14f;
  Vec2 centre{rect.x + rect.width - rect.height * 0.45f, rect.y + rect.height / 2};
  // Points down while closed, up while the list is open.
  float tip = isOpen() ? -half * 0.6f : half * 0.6f;
  // Each corner is mapped to the window by itself, so the arrow turns and scales with its element.
  fillConvex(context.renderer,
             {context.toWindowPoint({centre.x - half, centre.y - tip}), context.toWindowPoint({centre.x + half, centre.y - tip}),
              context.toWindowPoint({centre.x, centre.y + tip})},
             colour);
}

void Dropdown::drawList(SDL_Renderer* renderer, const CanvasViewport& viewport) {
  std::vector<Rect> rows = listRows();
  if (rows.empty()) return;
  const Text* caption = gameObject().getComponentInChildren<Text>();
  const Image* image = gameObject().getComponent<Image>();
  float radius = image ? image->cornerRadius : 0;
  // The rows touch and share one width, so the first and last are enough to give the whole list.
  Rect list{rows.front().x, rows.front().y, rows.front().width, rows.back().y + rows.back().height - rows.front().y};

  // The list is laid out in canvas coordinates, unturned.
  DrawContext canvas = DrawContext::of(renderer, viewport, {Affine2{}, list});
  // Painted from back to front: shadow, background, chosen row, then the texts. Another order
  // would hide the earlier parts.
  listShadow_.fill(canvas.within({list.x, list.y + kShadowDrop, list.width, list.height}), radius, kShadow);
  listBackground_.fill(canvas, radius, listColour);
  if (value_ >= 0) {
    const Rect& chosen = rows[static_cast<size_t>(std::min(value_, static_cast<int>(rows.size()) - 1))];
    // The highlight is 6 smaller on each side, and its corner radius shrinks by the same 6 to run
    // parallel to the list's corners: 20 becomes 14, while 4 becomes 0.
    chosenRow_.fill(canvas.within({chosen.x + kRowInset, chosen.y + kRowInset, chosen.width - 2 * kRowInset,
                                   chosen.height - 2 * kRowInset}),
                    std::max(0.0f, radius - kRowInset), chosenRowColour);
  }

  // One texture for each entry, kept between draws. The resize must come before the loop, which
  // indexes the textures by row.
  entryTextures_.resize(entries_.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    // Rows take size, boldness and colour from the drop-down's caption; without one they are 44
    // high and regular.
    TextRun run{entries_[i], caption ? caption->fontSize : kFallbackFontSize, TextAlign::Centre, false,
                caption && caption->bold};
    entryTextures_[i].draw(canvas.within(rows[i]), run, caption ? caption->colour() : kWhite);
  }
}

}  // namespace engine::ui
