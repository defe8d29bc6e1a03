#include <SDL2/SDL.h>
#include <emscripten.h>

#include <cstdio>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/platform/web/Page.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {
namespace {

// The page's frames come from the browser (requestAnimationFrame): each one runs one frame of the
// game, timed by the clock.
struct WebLoop {
  Application* application;
  Uint64 last = 0;
  bool storageFailed = false;
};

}  // namespace

int Application::run() {
  StartFailure failure;
  if (!start(failure)) {
    const std::string prefix = game_.command.empty() ? "" : game_.command + ": ";
    std::fprintf(stderr, "%s%s\n", prefix.c_str(), failure.message.c_str());
    web::showMessage(failure.message);
    return failure.exitStatus;
  }
  store_->setAfterCommit(web::syncDataFolder);

  static WebLoop loop{this, SDL_GetPerformanceCounter()};
  auto step = [](void* context) {
    auto& running = *static_cast<WebLoop*>(context);
    Application& app = *running.application;
    for (int presses = web::takeBackPresses(); presses > 0; --presses) Input::queueKey(Key::Back);
    const Uint64 now = SDL_GetPerformanceCounter();
    const double seconds = static_cast<double>(now - running.last) / static_cast<double>(SDL_GetPerformanceFrequency());
    running.last = now;
    app.frame(static_cast<float>(seconds));
    // IndexedDB refused the data folder as the page loaded, or a copy since.
    if (!running.storageFailed && web::storageFails()) {
      running.storageFailed = true;
      app.store_->reportNotKept(web::storageFault());
    }
    if (!app.quitRequested()) return;
    // A page cannot close its tab: the game stops, silent, over its last frame. Every change is
    // committed already; the data folder is copied out once more.
    emscripten_cancel_main_loop();
    app.setFocus(false);
    web::syncDataFolder();
    web::showClosed();
  };
  // Never returns: the browser calls step for every frame it draws, and this object, on main's
  // stack, stays for the life of the page.
  emscripten_set_main_loop_arg(step, &loop, 0, true);
  return 0;
}

}  // namespace engine
