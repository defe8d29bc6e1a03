#pragma once
// Draws a scene as the game does, into an offscreen window with the software renderer, and
// reads each frame back, so tests can look at what a player would see.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/app/Window.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"

namespace testing_support {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Pixel&) const = default;
  static Pixel of(engine::Colour colour);
  // Each channel within `tolerance` of the other's.
  bool near(const Pixel& other, int tolerance = 8) const;
};

// One frame read back, with the viewport it was drawn into.
class Picture {
 public:
  Picture(engine::SurfacePtr surface, engine::CanvasViewport viewport);

  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  Pixel at(int x, int y) const;
  // The pixel that shows this canvas point, or this world point.
  Pixel atCanvas(engine::Vec2 canvasPoint) const;
  Pixel atWorld(engine::Vec2 worldPoint) const;
  // How many pixels are (near) this colour.
  int count(const Pixel& colour, int tolerance = 8) const;
  // How many pixels differ from `other`'s; -1 when the sizes differ.
  int differingPixels(const Picture& other) const;
  int distinctColours() const;

 private:
  engine::SurfacePtr surface_;
  engine::CanvasViewport viewport_;
};

class OffscreenRenderer {
 public:
  explicit OffscreenRenderer(int width = 540, int height = 960,
                             const std::filesystem::path& spritesFolder = defaultSprites(),
                             engine::WorldDrawing drawing = engine::WorldDrawing::Fastest);
  static std::filesystem::path defaultSprites();

  engine::Renderer& renderer() { return *renderer_; }
  engine::SpriteLibrary& sprites() { return renderer_->sprites(); }
  engine::Window& window() { return *window_; }

  // Draws one frame of the scene and reads it back.
  Picture draw(engine::Scene& scene);
  void resize(int width, int height);

 private:
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::Renderer> renderer_;
};

}  // namespace testing_support
