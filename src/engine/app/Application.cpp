#include "engine/app/Application.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <optional>
#include <random>
#include <thread>

#include "engine/anim/Animator.h"
#include "engine/app/Window.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyMapping.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/HelperThread.h"
#include "engine/platform/Platform.h"
#include "engine/platform/XdgFolders.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/CaptionCache.h"
#include "engine/ui/PointerRouting.h"

namespace engine {
namespace {

Application* currentApplication = nullptr;

// A long stall (a dragged window, a debugger) must not make physics run for seconds at once.
constexpr int kMaxPhysicsStepsPerFrame = 16;

}  // namespace

Application::Application(Options options, Game game)
    : options_(std::move(options)), game_(std::move(game)), previous_(currentApplication) {
  currentApplication = this;
  platformHost_ = {!options_.headless, [this] { requestQuit(); }};
  previousHost_ = Platform::setHost(&platformHost_);
  Platform::setVersion(game_.version);
  if (!game_.packageId.empty()) Platform::setPackageId(game_.packageId);
}

Application::~Application() {
  close();
  Platform::setHost(previousHost_);
  currentApplication = previous_;
}

void Application::close() {
  endScene();
  Prefs::uninstall();
  physics_.reset();
  renderer_.reset();
  captions_.reset();
  window_.reset();
}

void Application::endScene() {
  scene_.reset();
  http_.reset();
}

void Application::exitProgram(int status) {
  // What others see of the run closes as always: the scene (its components' last hooks), the
  // sounds and the store. Freeing a headless run's renderer, offscreen window and physics world
  // (about 1.5 ms at the end of a screenshot) is left to the system as the process ends.
  endScene();
  audio_.reset();
  Prefs::uninstall();
  store_.reset();
  if (!options_.headless) close();
  std::exit(status);
}

Application* Application::current() { return currentApplication; }

void Application::resetRunState() {
  Time::reset();
  Input::reset();
  Random::seed(options_.seed ? *options_.seed : std::random_device{}());
  Log::setVerbose(options_.verbose);
  Platform::clearRecords();
  if (game_.resetRunState) game_.resetRunState();
}

bool Application::start(StartFailure& failure) {
  if (!findAssetsFolder(failure)) return false;
  // The content is read on a thread of its own while the run is reset and the store opens, and
  // the window too when it is offscreen (on one core, as in the browser, after them, when it is
  // asked for); a fault in it ends the start before any of theirs, and before a window the
  // player would see opens.
  std::packaged_task<std::string()> reading;
  std::future<std::string> content;
  std::optional<HelperThread> reader;  // joined before `reading` goes
  if (game_.loadContent) {
    reading = std::packaged_task<std::string()>([this, folder = Platform::assetsFolder()] { return game_.loadContent(folder); });
    content = reading.get_future();
    if (std::thread::hardware_concurrency() > 1) reader.emplace([&reading] { reading(); });
  }
  resetRunState();
  const bool opened = openPreferences(failure) && (!options_.headless || openWindow(failure));
  if (content.valid()) {
    if (!reader) reading();
    if (std::string fault = content.get(); !fault.empty()) {
      failure = {2, fault};
      return false;
    }
  }
  if (!opened || (!options_.headless && !openWindow(failure))) return false;
  physics_ = std::make_unique<PhysicsWorld>();
  http_ = std::make_unique<HttpClient>(
      options_.headless ? HttpClient::Reach::ThisMachine : HttpClient::Reach::Anywhere, game_.environmentVariable("CA_FILE"));
  audio_ = std::make_unique<Audio>(options_.headless ? Audio::Output::Recording : Audio::Output::Device);
  scene_ = std::make_unique<Scene>();
  scene_->setLayout(game_.layout);
  scene_->loadNow();
  return true;
}

bool Application::openWindow(StartFailure& failure) {
  // A headless run draws only for a screenshot, and then offscreen.
  if (options_.headless && !options_.screenshot) return true;
  WindowKind kind = options_.headless ? WindowKind::Offscreen : WindowKind::Display;
  const std::filesystem::path sprites = Platform::assetsFolder().empty() ? "" : Platform::assetsFolder() / "sprites";
  window_ = Window::open(options_.windowWidth, options_.windowHeight, kind, options_.renderer, game_.window, sprites, failure.message);
  if (!window_) {
    failure.exitStatus = 1;
    return false;
  }
  renderer_ = std::make_unique<Renderer>(window_->renderer(), sprites);
  if (std::filesystem::path cache = cacheFolder(game_); !cache.empty()) {
    renderer_->sprites().keepOnDisk(cache / "sprites");
    captions_ = std::make_unique<ui::CaptionCache>(cache / "captions");
  }
  renderer_->setOverlay(ui::drawCanvas, Renderer::OverlayDrawing::Recorded);
  return true;
}

bool Application::findAssetsFolder(StartFailure& failure) {
  if (game_.assets.shareFolder.empty()) {
    Platform::setAssetsFolder({});
    return true;
  }
  FoundAssets found = findAssets(game_.assets, programFolder());
  if (found.folder.empty()) {
    failure = {2, found.error};
    return false;
  }
  Log::debug("assets from " + found.folder.string());
  Platform::setAssetsFolder(found.folder);
  return true;
}

std::filesystem::path Application::cacheFolder(const Game& game) {
  // A game without a folder name (engine tests) keeps nothing between runs.
  const std::filesystem::path cacheHome = Platform::xdgCacheHome();
  if (game.dataFolder.empty() || cacheHome.empty()) return {};
  return cacheHome / game.dataFolder;
}

bool Application::openPreferences(StartFailure& failure) {
  std::filesystem::path folder = options_.dataDir ? std::filesystem::path(*options_.dataDir) : defaultDataFolder(game_.dataFolder);
  if (folder.empty()) {
    failure = {2, "no data folder: neither XDG_DATA_HOME nor HOME names one; use --data-dir DIR"};
    return false;
  }
  OpenedPreferenceStore opened = PreferenceStore::open(folder, game_.name.empty() ? "the game" : game_.name);
  if (!opened.store) {
    failure = {2, opened.error};
    return false;
  }
  store_ = std::move(opened.store);
  Prefs::install(store_.get());
  return true;
}

void Application::setFocus(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  if (audio_) audio_->setPaused(!focused);
  scene_->dispatchFocus(focused);
}

void Application::frame(float seconds) {
  Time::beginFrame(seconds);

  // 1. Platform events: keys and pointer presses of this frame, focus, quit; network transfers
  // move on and hand over those that ended; preferences that could not be saved are tried again
  // from time to time.
  if (window_) pollWindowEvents();
  Input::beginFrame();
  http_->poll();
  // Only a store whose saves fail has anything to try again; the others need no clock reading.
  if (store_->savingFails()) store_->poll(std::chrono::steady_clock::now());

  // 2. Physics steps on scaled time.
  scene_->runPendingStarts();
  physicsClock_ += Time::deltaTime();
  for (int steps = 0; physicsClock_ + 1e-7 >= Time::kFixedDeltaTime; ++steps) {
    if (steps == kMaxPhysicsStepsPerFrame) {
      physicsClock_ = 0.0;
      break;
    }
    physicsClock_ -= Time::kFixedDeltaTime;
    scene_->fixedUpdate();
    physics_->step();
  }

  // 3. Frame updates; pointer presses reach the UI first.
  scene_->runPendingStarts();
  ui::routePointerPresses(*scene_);
  scene_->update();

  // 4. Named calls that are due, then coroutines.
  scene_->scheduler().runDue();

  // 5. Animators advance and fire their events.
  Animator::advanceAll(*scene_, Time::deltaTime());

  // 6. Deferred destroys, then a requested scene load.
  scene_->flushDestroyed();
  scene_->loadIfRequested();

  // 7. Drawing: the world, the overlay, then the frame goes to the screen. The frame of a load
  // and the next one, which runs the start hooks, are not drawn: the delayed calls of 0 s those
  // hooks make have run by the frame after.
  if (scene_->loadCount() != loadSeen_) {
    loadSeen_ = scene_->loadCount();
    framesOfLoad_ = 0;
  } else {
    ++framesOfLoad_;
  }
  if (window_ && drewThisFrame()) {
    renderer_->draw(*scene_);
    if (const std::vector<SDL_Rect>* changed = renderer_->changedAreas()) {
      window_->present(*changed);
    } else {
      window_->present();
    }
  }
}

void Application::pollWindowEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        requestQuit();
        break;
      case SDL_KEYDOWN:
        if (event.key.repeat) break;
        if (std::optional<Key> key = keyOf(event.key.keysym.sym)) Input::queueKey(*key);
        if (event.key.keysym.sym == SDLK_F11) window_->toggleFullscreen();
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
        if (!firstFinger_.presses(event)) break;
        [[fallthrough]];
      case SDL_MOUSEBUTTONDOWN:
        if (std::optional<Vec2> point = window_->canvasPress(event)) Input::queuePointerPress(*point);
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setFocus(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setFocus(false);
        break;
      default:
        break;
    }
  }
}

}  // namespace engine
