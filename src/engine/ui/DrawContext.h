#pragma once
// What drawing one element needs: the renderer, where the canvas sits in the window, and the
// map from the element's own frame (origin at its pivot, canvas units) to window pixels.
#include <SDL2/SDL.h>

#include <cmath>

#include "engine/render/CanvasViewport.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

struct DrawContext {
  SDL_Renderer* renderer = nullptr;
  CanvasViewport viewport;
  Affine2 toWindow;
  Rect local;

  static DrawContext of(SDL_Renderer* renderer, const CanvasViewport& viewport, const Frame& frame) {
    Affine2 canvasToWindow{viewport.scale, 0, 0, viewport.scale, viewport.left, viewport.top};
    return {renderer, viewport, canvasToWindow * frame.toCanvas, frame.local};
  }
  // The same element drawn into another rect of its frame (a text's lines, a fitted sprite).
  DrawContext within(const Rect& area) const { return {renderer, viewport, toWindow, area}; }
  Vec2 toWindowPoint(Vec2 localPoint) const { return toWindow.apply(localPoint); }
  // Neither turned nor scaled: the element's frame maps to the window as the canvas does.
  bool unturnedAndUnscaled() const {
    return toWindow.b == 0 && toWindow.c == 0 && std::abs(toWindow.a - viewport.scale) < 1e-4f &&
           std::abs(toWindow.d - viewport.scale) < 1e-4f;
  }
};

}  // namespace engine::ui
