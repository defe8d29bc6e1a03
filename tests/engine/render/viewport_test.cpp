/*
 * Checks the arithmetic that links window, canvas and world. A viewport is fitted to a window
 * size, then points are sent through it in both directions, and mouse and touch events are turned
 * into canvas points through the same kind of fit. The canvas is 1080 x 1920 with y down, while
 * the world camera has y up. Expected values are written out by hand, so a change to the rounding
 * or the scale shows here.
 */
#include <gtest/gtest.h>

#include "engine/render/CanvasViewport.h"
#include "engine/input/PointerPress.h"
#include "engine/render/WorldCamera.h"

using engine::CanvasViewport;
using engine::Vec2;

namespace {

// The expected viewport is listed as left, top and scale.
struct FitCase {
  int width, height;
  CanvasViewport expected;
};

// The zeroed event leaves unset fields at 0. SDL marks the mouse events it makes from touches with
// SDL_TOUCH_MOUSEID, so the default of 0 stands for a real mouse.
SDL_Event mouseDown(int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = button;
  event.button.which = which;
  event.button.x = x;
  event.button.y = y;
  return event;
}

// SDL gives finger positions as fractions of the window, from 0 to 1, not as pixels.
SDL_Event fingerDown(float x, float y) {
  SDL_Event event{};
  event.type = SDL_FINGERDOWN;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

}  // namespace

TEST(CanvasViewport, FitsThePortraitCanvasIntoAnyWindowWithCentredBars) {
  // The smaller ratio sets the scale and bar sizes lose their fraction. For 1920 x 1080 the scale
  // is 1080 / 1920 = 0.5625, the canvas is 607.5 wide, and (1920 - 607.5) / 2 = 656.25 becomes
  // 656.
  const FitCase cases[] = {
      {1080, 1920, {0, 0, 1}},              // the reference size
      {540, 960, {0, 0, 0.5f}},             // the default window: same shape
      {1920, 1080, {656, 0, 0.5625f}},      // landscape: bars left and right
      {1000, 1000, {218, 0, 1000 / 1920.0f}},
      {300, 500, {9, 0, 500 / 1920.0f}},
      {1080, 2400, {0, 240, 1}},            // a tall phone: bars above and below
      {100, 1000, {0, 411, 100 / 1080.0f}},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    CanvasViewport fitted = CanvasViewport::fit(c.width, c.height);
    EXPECT_FLOAT_EQ(fitted.left, c.expected.left);
    EXPECT_FLOAT_EQ(fitted.top, c.expected.top);
    EXPECT_FLOAT_EQ(fitted.scale, c.expected.scale);
    // The canvas fills one side exactly and never leaves the window.
    float right = fitted.left + CanvasViewport::kCanvasWidth * fitted.scale;
    float bottom = fitted.top + CanvasViewport::kCanvasHeight * fitted.scale;
    EXPECT_LE(right, c.width + 1e-3f);
    EXPECT_LE(bottom, c.height + 1e-3f);
    // Taking off the left or top offset compares the canvas's extent, not its edge, with the
    // window's side.
    EXPECT_TRUE(std::abs(right - fitted.left - c.width) < 1e-3f || std::abs(bottom - fitted.top - c.height) < 1e-3f);
  }
}

TEST(CanvasViewport, AMinimisedWindowStillMapsToFiniteCanvasPoints) {
  CanvasViewport fitted = CanvasViewport::fit(0, 0);
  // Mapping back divides by the scale, so a scale of 0 would give 0 / 0 here, which is not finite.
  Vec2 point = fitted.windowToCanvas({0, 0});
  EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
}

TEST(CanvasViewport, WindowPointsMapToCanvasPointsAndBack) {
  struct Case {
    int width, height;
    Vec2 window, canvas;
  };
  const Case cases[] = {
      {540, 960, {0, 0}, {0, 0}},
      {540, 960, {270, 480}, {540, 960}},
      {540, 960, {540, 960}, {1080, 1920}},
      {1920, 1080, {656, 0}, {0, 0}},
      {1920, 1080, {656 + 303.75f, 540}, {540, 960}},
      {1920, 1080, {100, 540}, {(100 - 656) / 0.5625f, 960}},  // in the left bar: off the canvas
      {1080, 2400, {540, 240 + 960}, {540, 960}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    CanvasViewport fitted = CanvasViewport::fit(c.width, c.height);
    Vec2 canvas = fitted.windowToCanvas(c.window);
    EXPECT_NEAR(canvas.x, c.canvas.x, 1e-2f);
    EXPECT_NEAR(canvas.y, c.canvas.y, 1e-2f);
    // The way back starts from the computed point, so the two mappings are tested as inverses,
    // even for the point left of the canvas.
    Vec2 back = fitted.canvasToWindow(canvas);
    EXPECT_NEAR(back.x, c.window.x, 1e-2f);
    EXPECT_NEAR(back.y, c.window.y, 1e-2f);
  }
}

TEST(WorldCamera, ShowsTenUnitsOfHeightCentredOnTheOriginWithYUp) {
  EXPECT_EQ(engine::WorldCamera::toCanvas({0, 0}), (Vec2{540, 960}));
  EXPECT_EQ(engine::WorldCamera::toCanvas({0, 5}), (Vec2{540, 0}));
  EXPECT_EQ(engine::WorldCamera::toCanvas({0, -5}), (Vec2{540, 1920}));
  // Ten units over 1920 pixels make 192 a unit, so (1, 1) lands at 540 + 192 = 732 and 960 - 192 =
  // 768.
  EXPECT_EQ(engine::WorldCamera::toCanvas({1, 1}), (Vec2{732, 768}));
  Vec2 mapped = engine::WorldCamera::worldToCanvas().apply({-2.5f, 3});
  EXPECT_EQ(mapped, engine::WorldCamera::toCanvas({-2.5f, 3}));
}

TEST(PointerPress, LeftClicksAndTouchesBecomeCanvasPressesAndNothingElseDoes) {
  const engine::WindowSize portrait{540, 960, 540, 960};
  const engine::WindowSize landscape{1920, 1080, 1920, 1080};
  // A click at 270 points is pixel 540 here, and the 1080 x 1920 drawing area has scale 1, so it
  // stays 540. A touch at 0.25 is 0.25 * 1080 = 270.
  const engine::WindowSize doubleDensity{540, 960, 1080, 1920};  // mouse in points, drawing in pixels
  struct Case {
    const char* what;
    SDL_Event event;
    engine::WindowSize window;
    std::optional<Vec2> expected;
  };
  SDL_Event keyDown{};
  keyDown.type = SDL_KEYDOWN;
  const Case cases[] = {
      {"left click at the centre", mouseDown(270, 480), portrait, Vec2{540, 960}},
      {"left click on a dense screen", mouseDown(270, 480), doubleDensity, Vec2{540, 960}},
      {"left click in a landscape window", mouseDown(656, 0), landscape, Vec2{0, 0}},
      {"click in the letterbox bar", mouseDown(100, 540), landscape, std::nullopt},
      {"right click", mouseDown(270, 480, SDL_BUTTON_RIGHT), portrait, std::nullopt},
      {"SDL's mouse copy of a touch", mouseDown(270, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), portrait, std::nullopt},
      {"touch at the centre", fingerDown(0.5f, 0.5f), portrait, Vec2{540, 960}},
      {"touch at a quarter", fingerDown(0.25f, 0.75f), doubleDensity, Vec2{270, 1440}},
      {"touch in the letterbox bar", fingerDown(0.05f, 0.5f), landscape, std::nullopt},
      {"a key", keyDown, portrait, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<Vec2> press = engine::canvasPress(c.event, c.window);
    // Once both sides agree on having a value, testing one of them is enough before both are read.
    ASSERT_EQ(press.has_value(), c.expected.has_value());
    if (!press) continue;
    EXPECT_NEAR(press->x, c.expected->x, 0.5f);
    EXPECT_NEAR(press->y, c.expected->y, 0.5f);
  }
}
