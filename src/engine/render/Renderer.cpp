#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/render/WorldDrawable.h"

namespace engine {
namespace {

constexpr size_t kReservedDrawables = 512;

void setDrawColour(SDL_Renderer* renderer, Colour colour) {
  auto channel = [](float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
  SDL_SetRenderDrawColor(renderer, channel(colour.r), channel(colour.g), channel(colour.b), channel(colour.a));
}

SDL_Rect canvasRect(const CanvasViewport& viewport) {
  return {static_cast<int>(std::lround(viewport.left)), static_cast<int>(std::lround(viewport.top)),
          static_cast<int>(std::lround(CanvasViewport::kCanvasWidth * viewport.scale)),
          static_cast<int>(std::lround(CanvasViewport::kCanvasHeight * viewport.scale))};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, std::filesystem::path spritesFolder, WorldDrawing drawing)
    : renderer_(renderer), sprites_(renderer, std::move(spritesFolder)), painter_(renderer, sprites_, drawing) {
  queue_.reserve(kReservedDrawables);
}

void Renderer::collect(Scene& scene) {
  queue_.clear();
  scene.forEachObject([this](GameObject& object) {
    for (const auto& component : object.components()) {
      if (!component->isActiveAndEnabled()) continue;
      if (auto* drawable = dynamic_cast<const WorldDrawable*>(component.get()))
        queue_.push_back({drawable->drawingOrder(), static_cast<int>(queue_.size()), drawable});
    }
  });
  // Ties are broken by the sequence, so a plain sort is stable here and needs no buffer.
  std::sort(queue_.begin(), queue_.end(), [](const Queued& a, const Queued& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });
}

void Renderer::draw(Scene& scene) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  viewport_ = CanvasViewport::fit(width, height);
  const SDL_Rect canvas = canvasRect(viewport_);

  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  // A window of the canvas's shape has no bars: one pass over its pixels less.
  if (canvas.x > 0 || canvas.y > 0 || canvas.w < width || canvas.h < height) {
    setDrawColour(renderer_, kBarColour);
    SDL_RenderClear(renderer_);
  }
  SDL_RenderSetClipRect(renderer_, &canvas);

  if (overlay_ && overlayDrawing_ == OverlayDrawing::Recorded) {
    {
      DrawList::Recording recording(recorded_, renderer_, canvas);
      overlay_(renderer_, viewport_, scene);
    }
    if (std::optional<size_t> cover = recorded_.lastCover()) {
      layer_.draw(renderer_, recorded_, *cover);
    } else {
      drawWorld(scene, canvas);
      recorded_.draw(renderer_, 0, recorded_.size());
    }
  } else {
    drawWorld(scene, canvas);
    if (overlay_) overlay_(renderer_, viewport_, scene);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  sprites_.endFrame();
}

void Renderer::drawWorld(Scene& scene, const SDL_Rect& canvas) {
  collect(scene);
  std::vector<Camera*> cameras = scene.findAll<Camera>();
  Vec2 viewCentre = cameras.empty() ? Vec2{} : cameras.front()->gameObject().position().xy();
  painter_.begin(viewport_, canvas, kCanvasColour, viewCentre);
  for (const Queued& queued : queue_) queued.drawable->draw(painter_);
  painter_.end();
}

bool Renderer::saveScreenshot(Scene& scene, const std::string& file) {
  // The scene has not changed since the last frame was drawn, so this draws that frame again:
  // what a presented frame leaves behind is not something every renderer keeps.
  draw(scene);
  std::string error;
  if (engine::saveScreenshot(renderer_, file, error)) return true;
  Log::error(error);
  return false;
}

}  // namespace engine
