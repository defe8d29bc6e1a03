/*
 * Tests the choice between drawing in software and on the accelerated renderer at three levels.
 * chooseDrawingPath is fed descriptions of renderers and gives a path with a reason;
 * parseCommandLine turns --renderer into the wanted path; and Window::open acts on that path with
 * a real SDL renderer. The first two need no window. The window test compares the log with what
 * SDL reports about the renderer, because the outcome of the automatic and accelerated choices
 * depends on the machine.
 */
#include "engine/app/DrawingPath.h"

#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"
#include "engine/app/Window.h"
#include "engine/core/Log.h"

namespace {

using engine::AcceleratedRenderer;
using engine::DrawingPath;

TEST(DrawingPath, AutoDrawsInSoftwareExactlyWhereTheAcceleratedRendererIsNoGpu) {
  struct Case {
    AcceleratedRenderer found;
    DrawingPath chosen;
    std::string reasonNames;
  };
  // The rasterizer's name decides, whether written llvmpipe or LLVMPIPE, and not LLVM alone: the
  // radeonsi row mentions LLVM 15.0.6 and is still drawn accelerated. An empty renderer string
  // does not count against direct3d11 either, and the reason then names the backend.
  const Case cases[] = {
      {{true, "opengl", false, "llvmpipe (LLVM 15.0.6, 256 bits)"}, DrawingPath::Software, "llvmpipe"},
      {{true, "opengles2", false, "softpipe"}, DrawingPath::Software, "softpipe"},
      {{true, "opengl", false, "Software Rasterizer (swrast)"}, DrawingPath::Software, "swrast"},
      {{true, "opengl", false, "LLVMPIPE (LLVM 17)"}, DrawingPath::Software, "LLVMPIPE"},
      {{true, "software", true, ""}, DrawingPath::Software, "draws in software"},
      {{false, "", false, ""}, DrawingPath::Software, "no accelerated renderer"},
      {{true, "opengl", false, "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)"}, DrawingPath::Accelerated,
       "radeonsi"},
      {{true, "opengl", false, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)"}, DrawingPath::Accelerated, "Intel"},
      {{true, "direct3d11", false, ""}, DrawingPath::Accelerated, "direct3d11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.found.name + " on " + c.found.glRenderer);
    engine::DrawingPathChoice choice = engine::chooseDrawingPath(DrawingPath::Auto, c.found);
    EXPECT_EQ(choice.path, c.chosen);
    EXPECT_NE(choice.reason.find(c.reasonNames), std::string::npos) << choice.reason;
  }
}

TEST(DrawingPath, AForcedPathHoldsWhateverTheRendererIs) {
  const AcceleratedRenderer gpu{true, "opengl", false, "NVIDIA GeForce RTX 3060/PCIe/SSE2"};
  const AcceleratedRenderer llvmpipe{true, "opengl", false, "llvmpipe (LLVM 15.0.6, 256 bits)"};
  // The last entry is built from defaults, with no renderer described; a forced Accelerated is
  // kept there too.
  for (const AcceleratedRenderer& found : {gpu, llvmpipe, AcceleratedRenderer{}}) {
    SCOPED_TRACE(found.glRenderer);
    EXPECT_EQ(engine::chooseDrawingPath(DrawingPath::Software, found).path, DrawingPath::Software);
    EXPECT_EQ(engine::chooseDrawingPath(DrawingPath::Accelerated, found).path, DrawingPath::Accelerated);
    EXPECT_NE(engine::chooseDrawingPath(DrawingPath::Software, found).reason.find("--renderer software"),
              std::string::npos);
  }
}

TEST(DrawingPath, TheCommandLineNamesThePathAndOnlyForAWindow) {
  struct Case {
    std::vector<std::string> arguments;
    DrawingPath path;
    std::string error;  // a fragment; empty when understood
  };
  // In the rows with an error the path column is not compared, since that branch checks the
  // message alone.
  const Case cases[] = {
      {{}, DrawingPath::Auto, ""},
      {{"--renderer", "auto"}, DrawingPath::Auto, ""},
      {{"--renderer", "software"}, DrawingPath::Software, ""},
      {{"--renderer", "accelerated", "--size", "1080x1920"}, DrawingPath::Accelerated, ""},
      {{"--renderer", "gpu"}, DrawingPath::Auto, "--renderer needs auto, software or accelerated, not \"gpu\""},
      {{"--renderer"}, DrawingPath::Auto, "option --renderer needs a value"},
      {{"--headless", "--renderer", "software"}, DrawingPath::Auto, "--renderer works only with a window"},
      {{"--headless", "--screenshot", "a.png", "--renderer", "software"}, DrawingPath::Auto, "only with a window"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    engine::ParsedCommandLine parsed = engine::parseCommandLine(c.arguments);
    if (c.error.empty()) {
      EXPECT_EQ(parsed.error, "");
      EXPECT_EQ(parsed.options.renderer, c.path);
    } else {
      EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
  }
  EXPECT_NE(engine::usage("knives").find("--renderer PATH"), std::string::npos);
}

// A window on SDL's offscreen driver (the tests' display) in each path: the software one draws
// into the window's own pixels, and the verbose line says which path and why.
TEST(DrawingPath, AWindowDrawsByThePathChosenAndSaysWhichAndWhy) {
  struct Case {
    DrawingPath wanted;
    std::string said;
  };
  // The forced software wording is fixed in full. Auto may end on either path, so the common
  // prefix is checked, and an empty text skips this check for Accelerated.
  const Case cases[] = {
      {DrawingPath::Software, "drawing path: software into the window's pixels, because --renderer software"},
      {DrawingPath::Auto, "drawing path: "},
      {DrawingPath::Accelerated, ""},
  };
  engine::Log::setVerbose(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::drawingPathName(c.wanted));
    // Cleared on each pass, so the counts below concern this window alone.
    engine::Log::clearLines();
    std::string error;
    std::unique_ptr<engine::Window> window =
        engine::Window::open(270, 480, engine::WindowKind::Display, c.wanted, {}, {}, error);
    ASSERT_TRUE(window) << error;
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(window->renderer(), &info), 0);
    // Read from SDL rather than from the wish, since Auto and Accelerated may also end in software
    // and must then pass the surface checks too.
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (c.wanted == DrawingPath::Software) {
      EXPECT_TRUE(software) << info.name;
    }
    if (software) {
      // The software renderer's target is the window's surface itself, at the window's size.
      SDL_Surface* surface = SDL_GetWindowSurface(window->window());
      ASSERT_NE(surface, nullptr) << SDL_GetError();
      EXPECT_EQ(surface->w, 270);
      EXPECT_EQ(surface->h, 480);
    }
    // One line about the path in every case (a forced path that is not there warns besides).
    EXPECT_EQ(engine::Log::count(engine::Log::Level::Debug, "drawing path: "), 1);
    // Compares two truth values: one software line must be there if SDL reports a software
    // renderer, and a count of one is wrong if it does not.
    EXPECT_EQ(engine::Log::count(engine::Log::Level::Debug, "drawing path: software") == 1, software);
    if (!c.said.empty()) {
      EXPECT_EQ(engine::Log::count(engine::Log::Level::Debug, c.said), 1);
    }
    SDL_SetRenderDrawColor(window->renderer(), 10, 20, 30, 255);
    EXPECT_EQ(SDL_RenderClear(window->renderer()), 0);
    window->present();
  }
  engine::Log::setVerbose(false);
}

}  // namespace
