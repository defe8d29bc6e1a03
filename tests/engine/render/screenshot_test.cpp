/*
 * Runs the engine without a window and checks the picture it saves, then how window events become
 * canvas presses and how the matching options are parsed. screenshotRun builds the options for an
 * Application, which either goes through run(), after which loadPng can read the file back, or is
 * started by hand and stepped with frame(), so that SDL events can be queued in between. The log
 * outlives a single test, so it is cleared before its lines are counted.
 */
#include <cmath>
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>
#include <stdlib.h>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Harness.h"
#include "support/OffscreenRenderer.h"
#include "support/ProgramRun.h"
#include "support/ShippedAssets.h"
#include "support/TempFolder.h"

using engine::Application;
using engine::Options;
using engine::Vec2;
using testing_support::Pixel;
using testing_support::TempFolder;

namespace {

// A layout with something to see: a round sprite in the middle of the canvas, from the game's
// own sprites.
engine::Game dotInTheMiddle() {
  setenv("SCREENSHOT_TEST_ASSETS", testing_support::shippedAssets().c_str(), 1);
  engine::Game game{[](engine::Scene& scene) {
    auto& dot = scene.create("dot").addComponent<engine::SpriteRenderer>("Circle");
    dot.size = {3, 3};
    dot.setColour(engine::Colour::rgb(255, 160, 0));
  }};
  game.assets = {"screenshot-test", "SCREENSHOT_TEST_ASSETS", {"sprites/Circle.svg"}};
  return game;
}

// Headless alone gives no renderer; naming a screenshot file is what makes the run draw. The data
// folder lies inside the test's TempFolder, so that folder is declared before the Application and
// outlives it.
Options screenshotRun(const TempFolder& folder, const std::string& file, int width, int height) {
  Options options;
  options.headless = true;
  options.frames = 3;
  options.seed = 1;
  options.dataDir = folder.file("data");
  options.screenshot = file;
  options.windowWidth = width;
  options.windowHeight = height;
  return options;
}


// IMG_Load returns null for a file it cannot read. That becomes an exception, which gtest reports
// as a failure of the calling test.
testing_support::Picture loadPng(const std::string& file) {
  engine::SurfacePtr loaded(IMG_Load(file.c_str()));
  if (!loaded) throw std::runtime_error("cannot read " + file + ": " + IMG_GetError());
  engine::SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  // The PNG holds pixels but not where the canvas lies in them, so the viewport is fitted again
  // from the image size. This has to happen before the surface is moved away.
  engine::CanvasViewport viewport = engine::CanvasViewport::fit(argb->w, argb->h);
  return testing_support::Picture(std::move(argb), viewport);
}

}  // namespace

TEST(Screenshot, AHeadlessRunWritesItsLastFrameAtTheRequestedSize) {
  TempFolder folder;
  const std::string file = folder.file("out.png");
  Application application(screenshotRun(folder, file, 300, 500), dotInTheMiddle());
  ASSERT_EQ(application.run(), 0);

  testing_support::Picture picture = loadPng(file);
  EXPECT_EQ(picture.width(), 300);
  EXPECT_EQ(picture.height(), 500);
  EXPECT_GT(picture.distinctColours(), 2);
  EXPECT_EQ(picture.atWorld({0, 0}), (Pixel{255, 160, 0}));
  // The canvas is 1080 x 1920, so at 500 pixels high it is about 281 wide. That leaves some 9
  // pixels of bar on either side, and column 2 lies in the left one.
  EXPECT_EQ(picture.at(2, 250), Pixel::of(engine::Renderer::kBarColour)) << "300 x 500 is wider than the canvas";
  // Four units up is 768 canvas pixels, 200 in this picture, so row 50: clear of the dot, which
  // reaches 1.5 units.
  EXPECT_EQ(picture.atWorld({0, 4}), Pixel::of(engine::Renderer::kCanvasColour));
}

TEST(Screenshot, AnUnwritableFileIsAnErrorLineAndAFailedRun) {
  TempFolder folder;
  engine::Log::clearLines();
  // The folders in this path do not exist, so saving fails, and the failure has to show in the
  // exit code as well as in the log.
  Application application(screenshotRun(folder, folder.file("no/such/folder/out.png"), 200, 200), dotInTheMiddle());
  EXPECT_NE(application.run(), 0);
  EXPECT_EQ(engine::Log::count(engine::Log::Level::Error, "no/such/folder/out.png"), 1);
}

TEST(Screenshot, TheProgramWritesOneOnAMachineWithoutAnyDisplay) {
  TempFolder folder;
  const std::string file = folder.file("out.png");
  // A video driver asked for in the environment is passed over too: screenshots are always offscreen.
  for (const char* driver : {"", "x11"}) {
    SCOPED_TRACE(std::string("SDL_VIDEODRIVER=") + driver);
    // Without this the second pass could succeed on the picture left by the first. On the first
    // pass there is nothing to remove, which is no error.
    std::filesystem::remove(file);
    testing_support::ProgramResult result = testing_support::runProgram(
        {"--headless", "--frames", "3", "--screenshot", file, "--size", "300x500", "--data-dir", folder.file("data")},
        {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", driver}});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    testing_support::Picture picture = loadPng(file);
    EXPECT_EQ(picture.width(), 300);
    EXPECT_EQ(picture.height(), 500);
  }
}

TEST(Screenshot, OnlyARunThatDrawsHasARenderer) {
  testing_support::Harness headless{engine::Game{}};
  EXPECT_EQ(headless.app().renderer(), nullptr);
  EXPECT_EQ(engine::SpriteLibrary::current(), nullptr) << "a plain headless run opens no window";

  TempFolder folder;
  Application drawing(screenshotRun(folder, folder.file("out.png"), 120, 200), engine::Game{});
  Application::StartFailure failure;
  ASSERT_TRUE(drawing.start(failure)) << failure.message;
  ASSERT_NE(drawing.renderer(), nullptr);
  EXPECT_EQ(engine::SpriteLibrary::current(), &drawing.renderer()->sprites());
}

TEST(Screenshot, PointerEventsOfTheWindowBecomeCanvasPresses) {
  TempFolder folder;
  Application application(screenshotRun(folder, folder.file("out.png"), 300, 500), engine::Game{});
  Application::StartFailure failure;
  ASSERT_TRUE(application.start(failure)) << failure.message;

  // SDL_PushEvent returns 1 once the event is queued. An ASSERT inside a lambda leaves only the
  // lambda, so a failed push is reported while the test goes on.
  auto push = [](SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); };
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_LEFT;
  click.button.x = 150;
  click.button.y = 250;
  push(click);
  click.button.which = SDL_TOUCH_MOUSEID;  // SDL's copy of the touch below
  push(click);
  click.button.which = 0;
  click.button.x = 3;  // in the letterbox bar
  push(click);
  SDL_Event touch{};
  touch.type = SDL_FINGERDOWN;
  // Touch positions are fractions of the window, not pixels: in 300 x 500 this is the point (150,
  // 125).
  touch.tfinger.x = 0.5f;
  touch.tfinger.y = 0.25f;
  push(touch);
  application.frame(1 / 60.0f);

  // 300 x 500 shows the canvas at 500/1920 of its size from x = 9.
  const float scale = 500 / 1920.0f;
  const std::vector<Vec2>& presses = engine::Input::pointerPresses();
  ASSERT_EQ(presses.size(), 2u);
  // One window pixel is 3.84 canvas pixels, so this expects about 541.4. An unrounded bar of 9.375
  // pixels would give 540, outside the tolerance, so the check also pins the canvas to a whole
  // pixel.
  EXPECT_NEAR(presses[0].x, (150 - 9) / scale, 0.5f);
  EXPECT_NEAR(presses[0].y, 960, 0.5f);
  EXPECT_NEAR(presses[1].x, (150 - 9) / scale, 0.5f);
  EXPECT_NEAR(presses[1].y, 480, 0.5f);
}

TEST(Screenshot, OnlyTheFirstFingerDownPressesUntilItLifts) {
  TempFolder folder;
  Application application(screenshotRun(folder, folder.file("out.png"), 300, 500), engine::Game{});
  Application::StartFailure failure;
  ASSERT_TRUE(application.start(failure)) << failure.message;

  auto finger = [](Uint32 type, SDL_FingerID id, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = 0.5f;
    event.tfinger.y = y;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  };
  // Runs one frame and returns the canvas rows pressed in that frame, not in earlier ones. A row
  // is the touch fraction times 1920, so 0.25 gives 480; rounding absorbs small float errors from
  // the scaling.
  auto pressedRows = [&application] {
    application.frame(1 / 60.0f);
    std::vector<int> rows;
    for (const Vec2& press : engine::Input::pointerPresses()) rows.push_back(static_cast<int>(std::lround(press.y)));
    return rows;
  };
  finger(SDL_FINGERDOWN, 1, 0.25f);
  finger(SDL_FINGERDOWN, 2, 0.5f);  // a second finger while the first is down
  EXPECT_EQ(pressedRows(), std::vector<int>{480});
  // Lifting the ignored finger frees nothing: finger 1 still holds the pointer, so finger 3 is
  // ignored as well.
  finger(SDL_FINGERUP, 2, 0.5f);
  finger(SDL_FINGERDOWN, 3, 0.75f);  // the first finger is still down
  EXPECT_EQ(pressedRows(), std::vector<int>{});
  // Both events fall into one frame and count in the order they were pushed, so the lift frees the
  // pointer just before finger 3 presses.
  finger(SDL_FINGERUP, 1, 0.25f);
  finger(SDL_FINGERDOWN, 3, 0.75f);  // a new touch once the first has lifted
  EXPECT_EQ(pressedRows(), std::vector<int>{1440});
}

TEST(CommandLine, ScreenshotAndSizeOptions) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;  // a fragment of the message; empty when understood
    int width = 540, height = 960;
  };
  // Cases without an error also check the size, 540 x 960 when --size is absent. Accepting 8192
  // and refusing 8193 fixes the upper limit of a side.
  const Case cases[] = {
      {{"--headless", "--frames", "3", "--screenshot", "out.png"}, "", 540, 960},
      {{"--headless", "--screenshot", "out.png", "--size", "300x500"}, "", 300, 500},
      {{"--size", "720x1280"}, "", 720, 1280},
      {{"--screenshot", "out.png"}, "--screenshot works only with --headless"},
      {{"--headless", "--size", "300x500"}, "--size works only with a window or with --screenshot"},
      {{"--headless", "--screenshot"}, "needs a value"},
      {{"--size", "300"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "300x"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "0x500"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "-3x500"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "300x500x2"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "99999x500"}, "--size needs WIDTHxHEIGHT"},
      {{"--headless", "--screenshot", "out.png", "--size", "8192x8192"}, "", 8192, 8192},
      {{"--size", "8193x500"}, "each from 1 to 8192"},
      {{"--size", "11000x11000"}, "each from 1 to 8192"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& argument : c.arguments) line += argument + " ";
    SCOPED_TRACE(line);
    engine::ParsedCommandLine parsed = engine::parseCommandLine(c.arguments);
    if (!c.error.empty()) {
      EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
      continue;
    }
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.windowWidth, c.width);
    EXPECT_EQ(parsed.options.windowHeight, c.height);
  }
  EXPECT_EQ(engine::parseCommandLine({"--headless", "--screenshot", "a.png"}).options.screenshot, "a.png");
  EXPECT_NE(engine::usage("tarvelo").find("--screenshot FILE"), std::string::npos);
  EXPECT_NE(engine::usage("tarvelo").find("--size WxH"), std::string::npos);
}
