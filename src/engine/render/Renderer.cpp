#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/render/WindowPixels.h"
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
  SDL_AddEventWatch(&Renderer::hearWindow, this);
}

Renderer::~Renderer() { SDL_DelEventWatch(&Renderer::hearWindow, this); }

int SDLCALL Renderer::hearWindow(void* self, SDL_Event* event) {
  auto* renderer = static_cast<Renderer*>(self);
  if (event->type != SDL_WINDOWEVENT) return 0;
  SDL_Window* window = SDL_RenderGetWindow(renderer->renderer_);
  if (!window || event->window.windowID != SDL_GetWindowID(window)) return 0;
  switch (event->window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      renderer->redrawAll();
      break;
    default:
      break;
  }
  return 0;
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

SDL_Surface* Renderer::trackedPixels() const {
  if (!overlay_ || overlayDrawing_ != OverlayDrawing::Recorded || !painter_.drawsIntoWindowPixels()) return nullptr;
  // The world's quads and the overlay's blits go into these pixels, and SDL's drawing too.
  SDL_Surface* pixels = argbWindowPixels(renderer_);
  return pixels && !SDL_MUSTLOCK(pixels) ? pixels : nullptr;
}

void Renderer::draw(Scene& scene) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  viewport_ = CanvasViewport::fit(width, height);
  const SDL_Rect canvas = canvasRect(viewport_);

  // The window's pixels still hold the last frame when they are the same ones, of the same size,
  // and nothing has told that the screen lost them.
  const bool toldToRedraw = redrawAll_.exchange(false);
  SDL_Surface* tracked = trackedPixels();
  const bool redrawsChanges = tracked && !toldToRedraw && kept_.pixels == tracked && kept_.width == tracked->w &&
                              kept_.height == tracked->h;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  // A window of the canvas's shape has no bars: one pass over its pixels less. They stay as they
  // are while only changes are drawn.
  if (!redrawsChanges && (canvas.x > 0 || canvas.y > 0 || canvas.w < width || canvas.h < height)) {
    setDrawColour(renderer_, kBarColour);
    SDL_RenderClear(renderer_);
  }
  SDL_RenderSetClipRect(renderer_, &canvas);

  if (overlay_ && overlayDrawing_ == OverlayDrawing::Recorded) {
    drawRecorded(scene, canvas, tracked, redrawsChanges);
  } else {
    kept_ = {};
    drawnWhole_ = true;
    beginWorld(scene, canvas);
    painter_.end();
    if (overlay_) overlay_(renderer_, viewport_, scene);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  sprites_.endFrame();
}

void Renderer::drawRecorded(Scene& scene, const SDL_Rect& canvas, SDL_Surface* tracked, bool redrawsChanges) {
  {
    DrawList::Recording recording(recorded_, renderer_, canvas);
    overlay_(renderer_, viewport_, scene);
  }
  const std::optional<size_t> cover = recorded_.lastCover();
  const size_t from = cover.value_or(0);
  if (!cover) beginWorld(scene, canvas);
  kept_ = tracked ? KeptPixels{tracked, tracked->w, tracked->h} : KeptPixels{};
  drawnWhole_ = !redrawsChanges;
  if (tracked) {
    frames_[1].record(cover ? nullptr : &painter_.picture(), recorded_, from);
    if (redrawsChanges) {
      damage_.clear();
      frames_[1].addChangesSince(frames_[0], damage_);
      recorded_.keepWhole(from, recorded_.size(), damage_);
      damage_.limitTo(canvas);
    }
    std::swap(frames_[0], frames_[1]);
  }
  if (redrawsChanges) {
    if (!cover) {
      // frames_[1] is now the frame before, which the window's pixels show.
      frames_[1].overlayReach(earlierOverlay_);
      painter_.end(damage_.rects(), frames_[1].world(), &earlierOverlay_);
    }
    for (const SDL_Rect& area : damage_.rects()) recorded_.draw(renderer_, from, recorded_.size(), area);
  } else if (cover) {
    layer_.draw(renderer_, recorded_, *cover);
  } else {
    painter_.end();
    recorded_.draw(renderer_, 0, recorded_.size());
  }
}

const std::vector<SDL_Rect>* Renderer::changedAreas() const { return drawnWhole_ ? nullptr : &damage_.rects(); }

void Renderer::beginWorld(Scene& scene, const SDL_Rect& canvas) {
  collect(scene);
  std::vector<Camera*> cameras = scene.findAll<Camera>();
  Vec2 viewCentre = cameras.empty() ? Vec2{} : cameras.front()->gameObject().position().xy();
  painter_.begin(viewport_, canvas, kCanvasColour, viewCentre);
  for (const Queued& queued : queue_) queued.drawable->draw(painter_);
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
