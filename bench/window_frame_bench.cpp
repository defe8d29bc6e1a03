// What a frame in a window costs the process's CPU at 1080 x 1920, on every drawing path: the
// home screen and a phase of play, beside the floor of a bare SDL program that only presents one
// full-window texture a frame on the same path. Needs a display: scripts/bench starts Xvfb where
// there is none. The CPU column counts every thread of the process (OpenGL rasterisers draw on
// several); presents that wait for the next 60 Hz frame do not count.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "layout/GameLayout.h"
#include "support/TempFolder.h"

namespace {

using engine::DrawingPath;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr float kFrameSeconds = 1.0f / 60.0f;

bool displayMissing(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((display && *display) || (wayland && *wayland)) return false;
  state.SkipWithError("no display: run under Xvfb (scripts/bench does where there is no display)");
  return true;
}

DrawingPath pathOf(const benchmark::State& state) { return static_cast<DrawingPath>(state.range(0)); }

void namePaths(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("path");
  for (DrawingPath path : {DrawingPath::Auto, DrawingPath::Software, DrawingPath::Accelerated})
    benchmark->Arg(static_cast<int>(path));
  benchmark->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
}

// The floor: a window, the path's renderer, one full-window texture copied and presented a frame.
void BM_WindowFloor(benchmark::State& state) {
  if (displayMissing(state)) return;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  const DrawingPath path = pathOf(state) == DrawingPath::Auto ? DrawingPath::Software : pathOf(state);
  if (path == DrawingPath::Software) SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
  SDL_Window* window = SDL_CreateWindow("floor", 0, 0, kWidth, kHeight, 0);
  Uint32 flags = path == DrawingPath::Software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, flags) : nullptr;
  SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                      SDL_TEXTUREACCESS_STATIC, kWidth, kHeight)
                                  : nullptr;
  if (!texture) {
    state.SkipWithError(SDL_GetError());
  } else {
    std::unique_ptr<Uint32[]> pixels(new Uint32[static_cast<size_t>(kWidth) * kHeight]);
    for (int i = 0; i < kWidth * kHeight; ++i) pixels[i] = 0xff141726u + static_cast<Uint32>(i % 256);
    SDL_UpdateTexture(texture, nullptr, pixels.get(), kWidth * 4);
    for (auto _ : state) {
      SDL_PumpEvents();
      SDL_RenderCopy(renderer, texture, nullptr, nullptr);
      SDL_RenderPresent(renderer);
    }
    SDL_DestroyTexture(texture);
  }
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_WindowFloor)->Apply(namePaths);

// The game in a window of its own on a fresh data folder, past its loading screen.
struct WindowedGame {
  testing_support::TempFolder folder;
  std::unique_ptr<engine::Application> app;

  WindowedGame(DrawingPath path, bool autoplay, benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound device wanted
    engine::Game game = tarvelo::gameDefinition();
    std::vector<std::string> arguments{"--data-dir", folder.path(), "--seed", "1", "--size", "1080x1920",
                                       "--renderer", engine::drawingPathName(path)};
    if (autoplay) arguments.push_back("--autoplay");
    engine::ParsedCommandLine parsed = engine::parseCommandLine(arguments, game.options);
    if (!parsed.error.empty()) {
      state.SkipWithError(parsed.error.c_str());
      return;
    }
    app = std::make_unique<engine::Application>(parsed.options, std::move(game));
    engine::Application::StartFailure failure;
    if (!app->start(failure)) {
      state.SkipWithError(failure.message.c_str());
      app.reset();
      return;
    }
    // Long frames carry it past the launch's loading screen quickly (and the bot into play);
    // then a second at 60 Hz.
    for (int i = 0; i < 40; ++i) app->frame(0.1f);
    frames(60);
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) app->frame(kFrameSeconds);
  }
};

void BM_WindowFrameHome(benchmark::State& state) {
  if (displayMissing(state)) return;
  WindowedGame game(pathOf(state), false, state);
  if (!game.app) return;
  for (auto _ : state) game.frames(1);
}
BENCHMARK(BM_WindowFrameHome)->Apply(namePaths);

// Play as the bot plays it, through the game's own controls: throws, hits, stages won.
void BM_WindowFramePlay(benchmark::State& state) {
  if (displayMissing(state)) return;
  WindowedGame game(pathOf(state), true, state);
  if (!game.app) return;
  for (auto _ : state) game.frames(1);
}
BENCHMARK(BM_WindowFramePlay)->Apply(namePaths);

}  // namespace
