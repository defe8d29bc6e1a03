#include <SDL2/SDL.h>

#include <atomic>
#include <csignal>
#include <cstdio>

#include "engine/app/Application.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

std::atomic<bool> stopSignalled{false};

void onStopSignal(int) { stopSignalled = true; }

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
  if (options_.screenshot && !renderer_->saveScreenshot(*scene_, *options_.screenshot)) return 1;
  return game_.exitStatus ? game_.exitStatus() : 0;
}

}  // namespace engine
