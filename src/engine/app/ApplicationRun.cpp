/*
 * Runs the program from start to exit status: it starts the run, calls frame() until something
 * ends it, asks the game for its status and saves a screenshot if one was wanted. A quit request,
 * a stop signal or, in a headless run, the frame count ends the loop. A failed screenshot turns
 * the status into 1, whatever the game reported.
 */
#include <SDL2/SDL.h>

#include <atomic>
#include <csignal>
#include <cstdio>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"

namespace engine {
namespace {

std::atomic<bool> stopSignalled{false};

// Only sets a flag, as little else is allowed inside a signal handler; the loop reads it between
// frames.
void onStopSignal(int) { stopSignalled = true; }

// Headless time is counted, not measured: 60 frames are one second of game time however fast they
// run.
constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

}  // namespace

int Application::run() {
  StartFailure failure;
  if (!start(failure)) {
    const std::string prefix = game_.command.empty() ? "" : game_.command + ": ";
    std::fprintf(stderr, "%s%s\n", prefix.c_str(), failure.message.c_str());
    return failure.exitStatus;
  }
  std::signal(SIGINT, onStopSignal);
  std::signal(SIGTERM, onStopSignal);
  Uint64 last = SDL_GetPerformanceCounter();
  for (int frames = 0; !quitRequested_ && !stopSignalled; ++frames) {
    if (options_.headless && options_.frames >= 0 && frames >= options_.frames) break;
    float seconds = kHeadlessFrameSeconds;
    if (!options_.headless) {
      Uint64 now = SDL_GetPerformanceCounter();
      seconds = static_cast<float>(static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency()));
      last = now;
    }
    frame(seconds);
  }
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  const int status = game_.exitStatus ? game_.exitStatus() : 0;
  if (!options_.screenshot) return status;
  // The scene closes while the file is written from the window's pixels; the renderer and the
  // window stay open until it is.
  renderer_->draw(*scene_);
  ScreenshotWriting screenshot(renderer_->sdlRenderer(), *options_.screenshot);
  endScene();
  std::string error;
  if (screenshot.finish(error)) return status;
  Log::error(error);
  return 1;
}

}  // namespace engine
