#pragma once
// Draws the UI over the world: every shown Image, Text and drop-down of every enabled Canvas in
// hierarchy order (later on top), then an open drop-down list over all of it. It is the
// renderer's overlay, and keeps to the canvas's area of the window (nothing in the letterbox).
#include <SDL2/SDL.h>

#include "engine/core/Scene.h"
#include "engine/render/CanvasViewport.h"

namespace engine::ui {

void drawCanvas(SDL_Renderer* renderer, const CanvasViewport& viewport, Scene& scene);

}  // namespace engine::ui
