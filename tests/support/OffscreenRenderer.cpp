/*
 * Renders a scene in software to an offscreen window and turns each frame into a Picture whose
 * pixels tests can query. OffscreenRenderer owns the window and the renderer, and draw() hands the
 * captured surface to the Picture together with the viewport in use. That viewport lets a Picture
 * map canvas and world points to window pixels, and those lookups end in at(), which checks the
 * bounds.
 */
#include "support/OffscreenRenderer.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <stdexcept>

#include "support/ShippedAssets.h"
#include "engine/render/WorldCamera.h"

namespace testing_support {

Pixel Pixel::of(engine::Colour colour) {
  auto channel = [](float value) { return static_cast<std::uint8_t>(std::lround(value * 255.0f)); };
  return {channel(colour.r), channel(colour.g), channel(colour.b)};
}

bool Pixel::near(const Pixel& other, int tolerance) const {
  return std::abs(r - other.r) <= tolerance && std::abs(g - other.g) <= tolerance && std::abs(b - other.b) <= tolerance;
}

Picture::Picture(engine::SurfacePtr surface, engine::CanvasViewport viewport)
    : surface_(std::move(surface)), viewport_(viewport) {}

Pixel Picture::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height())
    throw std::out_of_range("pixel " + std::to_string(x) + "," + std::to_string(y) + " is outside the picture");
  // The pitch is the row length in bytes and may exceed width * 4, so rows are stepped by it.
  const auto* row =
      static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
  std::uint32_t argb = 0;
  std::memcpy(&argb, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof argb);
  // The pixel is read as packed ARGB and its alpha is dropped: 0xFF102030 gives red 0x10, green
  // 0x20 and blue 0x30.
  return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8), static_cast<std::uint8_t>(argb)};
}

Pixel Picture::atCanvas(engine::Vec2 canvasPoint) const {
  engine::Vec2 window = viewport_.canvasToWindow(canvasPoint);
  // floor, unlike a plain cast, sends -0.5 to -1, so a point just outside the picture throws
  // instead of reading pixel 0.
  return at(static_cast<int>(std::floor(window.x)), static_cast<int>(std::floor(window.y)));
}

Pixel Picture::atWorld(engine::Vec2 worldPoint) const { return atCanvas(engine::WorldCamera::toCanvas(worldPoint)); }

int Picture::count(const Pixel& colour, int tolerance) const {
  int found = 0;
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x)
      if (at(x, y).near(colour, tolerance)) ++found;
  return found;
}

int Picture::differingPixels(const Picture& other) const {
  if (width() != other.width() || height() != other.height()) return -1;
  int differing = 0;
  for (int y = 0; y < height(); ++y) {
    const auto* mine = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    const auto* theirs =
        static_cast<const std::uint8_t*>(other.surface_->pixels) + static_cast<std::ptrdiff_t>(y) * other.surface_->pitch;
    // Skips identical rows quickly, comparing only the visible pixels and not any padding. Rows
    // that differ go through at(), so a difference in alpha alone is not counted.
    if (std::memcmp(mine, theirs, static_cast<size_t>(width()) * 4) == 0) continue;
    for (int x = 0; x < width(); ++x) differing += at(x, y) == other.at(x, y) ? 0 : 1;
  }
  return differing;
}

int Picture::distinctColours() const {
  std::set<std::uint32_t> seen;
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) {
      Pixel pixel = at(x, y);
      // Packs the channels into one integer, 8 bits each, so that different colours never share a
      // key.
      seen.insert(static_cast<std::uint32_t>(pixel.r) << 16 | static_cast<std::uint32_t>(pixel.g) << 8 | pixel.b);
    }
  return static_cast<int>(seen.size());
}

std::filesystem::path OffscreenRenderer::defaultSprites() { return testing_support::shippedAssets() / "sprites"; }

OffscreenRenderer::OffscreenRenderer(int width, int height, const std::filesystem::path& spritesFolder,
                                     engine::WorldDrawing drawing) {
  std::string error;
  window_ = engine::Window::open(width, height, engine::WindowKind::Offscreen, engine::DrawingPath::Software, {}, {}, error);
  if (!window_) throw std::runtime_error("no offscreen window: " + error);
  // The renderer draws through the window's own renderer, so the window has to exist first and,
  // being declared first, is destroyed last.
  renderer_ = std::make_unique<engine::Renderer>(window_->renderer(), spritesFolder, drawing);
}

Picture OffscreenRenderer::draw(engine::Scene& scene) {
  renderer_->draw(scene);
  std::string error;
  // Read back before present(), after which SDL no longer guarantees the contents of the back
  // buffer.
  engine::SurfacePtr surface = engine::capture(window_->renderer(), error);
  if (!surface) throw std::runtime_error(error);
  window_->present();
  return Picture(std::move(surface), renderer_->viewport());
}

void OffscreenRenderer::resize(int width, int height) {
  SDL_SetWindowSize(window_->window(), width, height);
  // The renderer hears of the new size through the window's events.
  SDL_PumpEvents();
}

}  // namespace testing_support
