#pragma once
// A window-sized RGBA surface with SDL's software renderer on it, to look at what the UI draws
// without a display. Create it before the scene it draws: textures must go before the renderer.
#include <SDL2/SDL.h>

#include <cstdlib>
#include <functional>

#include "engine/core/Colour.h"
#include "engine/core/Scene.h"
#include "engine/render/CanvasViewport.h"
#include "engine/ui/CanvasDrawing.h"

class SoftwareCanvas {
 public:
  static constexpr SDL_Color kBackground{0x14, 0x17, 0x26, 0xff};

  SoftwareCanvas(int width, int height)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)) {}
  ~SoftwareCanvas() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Surface* surface() const { return surface_; }

  // One frame of UI over a cleared window.
  void draw(engine::Scene& scene, const engine::CanvasViewport& viewport) {
    SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(renderer_);
    engine::ui::drawCanvas(renderer_, viewport, scene);
    SDL_RenderFlush(renderer_);
  }

  SDL_Color at(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint8* pixel = row + x * 4;
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
  }
  // Pixels of a window area (x0 <= x < x1, y0 <= y < y1) that pass the test.
  int count(int x0, int y0, int x1, int y1, const std::function<bool(SDL_Color)>& test) const {
    int found = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) found += test(at(x, y));
    return found;
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

inline bool near(SDL_Color pixel, engine::Colour colour, int tolerance = 6) {
  auto close = [&](Uint8 channel, float value) { return std::abs(channel - static_cast<int>(value * 255 + 0.5f)) <= tolerance; };
  return close(pixel.r, colour.r) && close(pixel.g, colour.g) && close(pixel.b, colour.b);
}

inline bool near(SDL_Color pixel, SDL_Color other, int tolerance = 6) {
  return std::abs(pixel.r - other.r) <= tolerance && std::abs(pixel.g - other.g) <= tolerance &&
         std::abs(pixel.b - other.b) <= tolerance;
}
