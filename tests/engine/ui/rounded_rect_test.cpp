#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "SoftwareCanvas.h"
#include "engine/ui/RoundedRectTexture.h"
#include "engine/ui/Shapes.h"

using engine::CanvasViewport;
using engine::Colour;
namespace ui = engine::ui;

namespace {

constexpr int kWidth = 440, kHeight = 340;

// One rounded rect (canvas units) drawn by the texture on one window and by its geometry on
// another, for comparing the two pixel by pixel.
class TextureAndGeometry {
 public:
  TextureAndGeometry() : texture_(kWidth, kHeight), geometry_(kWidth, kHeight) {}

  // `degrees` and `scale` turn and scale the rect about its centre.
  void draw(const CanvasViewport& viewport, const ui::Rect& rect, float radius, Colour colour, float degrees = 0,
            float scale = 1) {
    viewport_ = viewport;
    rect_ = rect;
    radius_ = ui::fittedCornerRadius(rect, radius) * viewport.scale;
    ui::Frame frame{engine::Affine2::fromTRS(rect.centre(), degrees, {scale, scale}) *
                        engine::Affine2::fromTRS(rect.centre() * -1.0f, 0, {1, 1}),
                    rect};
    clear(texture_);
    shape_.fill(ui::DrawContext::of(texture_.renderer(), viewport, frame), radius, colour);
    SDL_RenderFlush(texture_.renderer());
    clear(geometry_);
    ui::fillRoundedRect(ui::DrawContext::of(geometry_.renderer(), viewport, frame), radius, colour);
    SDL_RenderFlush(geometry_.renderer());
  }

  int differences(int tolerance) const {
    int found = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) found += !near(texture_.at(x, y), geometry_.at(x, y), tolerance);
    return found;
  }
  // Pixels off the corners of the rect (and off the squares that the corners' arcs cross) that
  // differ by more than `tolerance`.
  int sideDifferences(int tolerance) const {
    int found = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        found += corner(x, y) < 0 && !near(texture_.at(x, y), geometry_.at(x, y), tolerance);
    return found;
  }
  // How much more area (in pixels) the texture covers than the geometry on each corner, as the
  // blend of the colour over the background tells; differences of rounding left out.
  std::array<float, 4> cornerAreaDifferences(int tolerance) const {
    engine::Vec2 centre = viewport_.canvasToWindow(rect_.centre());
    float full = contrast(geometry_.at(static_cast<int>(centre.x), static_cast<int>(centre.y)));
    std::array<float, 4> found{};
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        float more = contrast(texture_.at(x, y)) - contrast(geometry_.at(x, y));
        if (int which = corner(x, y); which >= 0 && std::abs(more) > static_cast<float>(tolerance))
          found[static_cast<size_t>(which)] += more / full;
      }
    return found;
  }
  // The geometry's arcs go through vertices cut to whole pixels: the texture's keep to within
  // half a pixel of them, on average over each arc.
  void expectCornersNear() const {
    const float arcPixels = radius_ * 1.5708f;
    std::array<float, 4> more = cornerAreaDifferences(4);
    for (size_t corner = 0; corner < more.size(); ++corner)
      EXPECT_LE(std::abs(more[corner]), arcPixels / 2) << "corner " << corner << " of an arc of " << arcPixels;
  }
  // Whether the texture's shape is its own mirror image left to right and top to bottom, to the
  // pixel, as the geometry's rounded corners (their vertices cut to whole pixels) are not.
  bool mirrored() const { return mirrored(texture_); }
  int drawnPixels() const {
    return texture_.count(0, 0, kWidth, kHeight,
                          [](SDL_Color pixel) { return !near(pixel, SoftwareCanvas::kBackground, 2); });
  }

 private:
  // The square (0 to 3 from the top left, clockwise) that a corner's arc crosses, with a margin
  // for the soft edge; -1 off them.
  int corner(int x, int y) const {
    if (!(radius_ > 0)) return -1;
    engine::Vec2 from = viewport_.canvasToWindow(rect_.min()), to = viewport_.canvasToWindow(rect_.max());
    auto side = [&](int at, float low, float high) {
      float pixel = static_cast<float>(at);
      if (pixel >= low - 2 && pixel <= low + radius_ + 1) return 0;
      return pixel >= high - radius_ - 2 && pixel <= high + 1 ? 1 : -1;
    };
    int column = side(x, from.x, to.x), row = side(y, from.y, to.y);
    if (column < 0 || row < 0) return -1;
    return row == 0 ? column : 3 - column;
  }
  static bool mirrored(const SoftwareCanvas& window) {
    auto drawn = [&](int x, int y) { return !near(window.at(x, y), SoftwareCanvas::kBackground, 0); };
    int left = kWidth, right = -1, top = kHeight, bottom = -1;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (drawn(x, y)) {
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x)
        if (!near(window.at(x, y), window.at(left + right - x, y), 0) ||
            !near(window.at(x, y), window.at(x, top + bottom - y), 0))
          return false;
    return right >= 0;
  }
  static float contrast(SDL_Color pixel) {
    const SDL_Color background = SoftwareCanvas::kBackground;
    return static_cast<float>(std::max(
        {std::abs(pixel.r - background.r), std::abs(pixel.g - background.g), std::abs(pixel.b - background.b)}));
  }
  static void clear(SoftwareCanvas& window) {
    const SDL_Color background = SoftwareCanvas::kBackground;
    SDL_SetRenderDrawColor(window.renderer(), background.r, background.g, background.b, background.a);
    SDL_RenderClear(window.renderer());
    // As the canvas draws: untextured geometry blends by the renderer's draw mode.
    SDL_SetRenderDrawBlendMode(window.renderer(), SDL_BLENDMODE_BLEND);
  }

  SoftwareCanvas texture_, geometry_;
  ui::RoundedRectTexture shape_;
  CanvasViewport viewport_;
  ui::Rect rect_;
  float radius_ = 0;
};

constexpr Colour kPlate = Colour::rgb(0x23, 0x28, 0x42, 0xe0);
constexpr Colour kGreen = Colour::rgb(0x2e, 0xc4, 0x6b);
constexpr Colour kShade{0, 0, 0, 0.35f};

struct Look {
  const char* name;
  CanvasViewport viewport;
  ui::Rect rect;
  float radius;
  Colour colour;
  bool whole = true;  // inside the window
};

// Whole, half and third pixels; runs of the sides long enough to repeat the raster's tile in x,
// in y and in both; square corners, a circle, and rects cut by the window's edges.
const Look kLooks[] = {
    {"a plate at whole pixels", {0, 0, 1}, {20, 30, 240, 110}, 30, kPlate},
    {"a half-size window", {0, 0, 0.5f}, {41, 61, 481, 221}, 60, kPlate},
    {"a window at two thirds", {10, 5, 2.0f / 3}, {31, 47, 500, 400}, 40, kGreen},
    {"a long bar", {0, 0, 1}, {10, 100, 415, 40}, 15, kGreen},
    {"a tall card", {0, 0, 0.5f}, {121, 17, 403, 641}, 48, kShade},
    {"square corners", {0, 0, 1}, {50.5f, 20.25f, 300.75f, 250}, 0, kPlate},
    {"a circle", {0, 0, 1}, {100, 60, 130, 130}, 65, kGreen},
    {"reaching past the window", {0, 0, 1}, {-60, -40, 560, 200}, 36, kPlate, false},
};

}  // namespace

TEST(RoundedRectTexture, LooksAsItsGeometryDoes) {
  TextureAndGeometry window;
  for (const Look& look : kLooks) {
    SCOPED_TRACE(look.name);
    window.draw(look.viewport, look.rect, look.radius, look.colour);
    EXPECT_EQ(window.sideDifferences(4), 0) << "straight sides and the inside are the same pixels";
    window.expectCornersNear();
    EXPECT_TRUE(!look.whole || window.mirrored()) << "drawn from the texture";
  }
}

TEST(RoundedRectTexture, DrawsAgainAsItsRectRadiusOrColourChanges) {
  TextureAndGeometry window;
  const CanvasViewport viewport{0, 0, 0.5f};
  struct Frame {
    const char* change;
    ui::Rect rect;
    float radius;
    Colour colour;
  };
  const Frame frames[] = {
      {"first drawn", {100, 100, 400, 300}, 40, kPlate},
      {"moved by half a pixel", {101, 100, 400, 300}, 40, kPlate},
      {"moved by whole pixels", {161, 300, 400, 300}, 40, kPlate},
      {"wider", {161, 300, 700, 300}, 40, kPlate},
      {"rounder", {161, 300, 700, 300}, 150, kPlate},
      {"another colour", {161, 300, 700, 300}, 150, kGreen},
      {"faded", {161, 300, 700, 300}, 150, {kGreen.r, kGreen.g, kGreen.b, 0.3f}},
  };
  for (const Frame& frame : frames) {
    SCOPED_TRACE(frame.change);
    window.draw(viewport, frame.rect, frame.radius, frame.colour);
    EXPECT_EQ(window.sideDifferences(4), 0);
    window.expectCornersNear();
    EXPECT_TRUE(window.mirrored()) << "drawn from the texture";
  }
}

TEST(RoundedRectTexture, TurnedAndScaledRectsAreDrawnAsGeometry) {
  TextureAndGeometry window;
  struct Pose {
    const char* name;
    float degrees, scale;
  };
  // A frame of a spin and of a pop-in; the texture of the upright rect drawn between them must
  // not stand in for either.
  for (const Pose& pose : {Pose{"turned", 30, 1}, Pose{"upright", 0, 1}, Pose{"popping in", 0, 0.8f},
                           Pose{"turned all the way round", 360, 1}}) {
    SCOPED_TRACE(pose.name);
    window.draw({0, 0, 1}, {120, 80, 200, 120}, 30, kGreen, pose.degrees, pose.scale);
    EXPECT_GT(window.drawnPixels(), static_cast<int>(200 * 120 * pose.scale * pose.scale * 0.9f));
    if (pose.degrees != 0 || pose.scale != 1) {
      EXPECT_EQ(window.differences(0), 0) << "the very pixels of the geometry";
    }
  }
}
