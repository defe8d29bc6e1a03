#include "engine/render/WorldPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/WorldCamera.h"

namespace engine {
namespace {

// Room for a busy frame from the first one on, so drawing does not allocate as the game warms up.
constexpr size_t kReservedQuads = 1024;

Uint8 channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

WorldPainter::WorldPainter(SDL_Renderer* renderer, SpriteLibrary& sprites) : renderer_(renderer), sprites_(&sprites) {
  vertices_.reserve(kReservedQuads * 4);
  indices_.reserve(kReservedQuads * 6);
}

void WorldPainter::begin(const CanvasViewport& viewport) {
  Affine2 canvasToWindow{viewport.scale, 0, 0, viewport.scale, viewport.left, viewport.top};
  worldToWindow_ = canvasToWindow * WorldCamera::worldToCanvas();
  canvas_ = {viewport.left, viewport.top, CanvasViewport::kCanvasWidth * viewport.scale,
             CanvasViewport::kCanvasHeight * viewport.scale};
  vertices_.clear();
  batchTexture_ = nullptr;
}

Vec2 WorldPainter::pixelSize(const Affine2& unitToWindow) {
  return {unitToWindow.applyVector({1, 0}).length(), unitToWindow.applyVector({0, 1}).length()};
}

bool WorldPainter::onCanvas(const Affine2& unitToWindow) const {
  Vec2 centre = unitToWindow.apply({0, 0});
  Vec2 x = unitToWindow.applyVector({0.5f, 0}), y = unitToWindow.applyVector({0, 0.5f});
  float halfWidth = std::abs(x.x) + std::abs(y.x), halfHeight = std::abs(x.y) + std::abs(y.y);
  // NaN corners fail every comparison, so they are off the canvas too.
  return centre.x + halfWidth > canvas_.x && centre.x - halfWidth < canvas_.x + canvas_.w &&
         centre.y + halfHeight > canvas_.y && centre.y - halfHeight < canvas_.y + canvas_.h;
}

void WorldPainter::quad(SDL_Texture* texture, const Affine2& unitToWindow, Colour colour) {
  if (!texture || !(colour.a > 0)) return;
  if (texture != batchTexture_) {
    flush();
    batchTexture_ = texture;
  }
  const SDL_Color tint{channel(colour.r), channel(colour.g), channel(colour.b), channel(colour.a)};
  const Vec2 corners[4] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
  const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    Vec2 at = unitToWindow.apply(corners[i]);
    vertices_.push_back({{at.x, at.y}, tint, uv[i]});
  }
}

void WorldPainter::flush() {
  if (vertices_.empty()) return;
  size_t quads = vertices_.size() / 4;
  // The index pattern is the same for every batch; it only ever grows.
  for (size_t next = indices_.size() / 6; next < quads; ++next) {
    int first = static_cast<int>(next * 4);
    for (int offset : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + offset);
  }
  SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(quads * 6));
  vertices_.clear();
}

}  // namespace engine
