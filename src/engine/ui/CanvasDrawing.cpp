/*
 * Paints the UI in one pass over the scene's elements. drawCanvas saves the renderer's clip and
 * blend mode, sets its own, and puts both back at the end. In between, the walk hands each element
 * and its frame to drawElement, which works out one tint and draws the components in turn.
 */
#include "engine/ui/CanvasDrawing.h"

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

constexpr Colour kNoTint{};

// A button or drop-down that cannot be pressed dims its Image.
Colour imageTint(const GameObject& element) {
  // A disabled Button dims the Image too, because isInteractable() also asks enabled().
  const Button* button = element.getComponent<Button>();
  const Dropdown* dropdown = element.getComponent<Dropdown>();
  bool dimmed = (button && !button->isInteractable()) || (dropdown && !dropdown->isInteractable());
  return dimmed ? Button::kDisabledTint : kNoTint;
}

void drawElement(GameObject& element, const DrawContext& context) {
  Colour tint = imageTint(element);
  // Components draw in their stored order, so a later one lands on top of an earlier one.
  for (const auto& component : element.components()) {
    if (!component->isActiveAndEnabled()) continue;
    if (auto* image = dynamic_cast<Image*>(component.get())) {
      image->draw(context, tint);
    } else if (auto* text = dynamic_cast<Text*>(component.get())) {
      text->draw(context);
    } else if (const auto* dropdown = dynamic_cast<const Dropdown*>(component.get())) {
      dropdown->drawArrow(context);
    }
  }
}

// Rounds the edges and subtracts, rather than rounding the size: edges at 10.4 and 20.6 give 10
// and 21, so a width of 11, where the rounded size of 10.2 would stop a pixel short.
SDL_Rect canvasArea(const CanvasViewport& viewport) {
  Vec2 low = viewport.canvasToWindow({0, 0});
  Vec2 high = viewport.canvasToWindow({CanvasViewport::kCanvasWidth, CanvasViewport::kCanvasHeight});
  int left = static_cast<int>(std::lround(low.x)), top = static_cast<int>(std::lround(low.y));
  return {left, top, static_cast<int>(std::lround(high.x)) - left, static_cast<int>(std::lround(high.y)) - top};
}

}  // namespace

void drawCanvas(SDL_Renderer* renderer, const CanvasViewport& viewport, Scene& scene) {
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(renderer, &blend);
  SDL_Rect clip{};
  bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
  SDL_RenderGetClipRect(renderer, &clip);
  SDL_Rect area = canvasArea(viewport);

  // Untextured geometry blends by the renderer's draw mode.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(renderer, &area);
  forEachElement(scene, Pose::Drawn, [&](GameObject& element, const Frame& frame) {
    drawElement(element, DrawContext::of(renderer, viewport, frame));
  });
  if (Dropdown* open = Dropdown::opened()) open->drawList(renderer, viewport);

  // Null switches clipping off again; passing a rectangle here would leave it on for whatever is
  // drawn next.
  SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
  SDL_SetRenderDrawBlendMode(renderer, blend);
}

}  // namespace engine::ui
