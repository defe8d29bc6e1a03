#pragma once
// One run of the program: the preference store, the window (or none), the scene and the
// frame loop. The frame order is written down once, in frame().
#include <functional>
#include <optional>
#include <memory>
#include <string>

#include "engine/app/CommandLine.h"
#include "engine/app/Window.h"
#include "engine/core/Scene.h"
#include "engine/input/FirstFinger.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace ui {
class CaptionCache;
}

class Audio;
class HttpClient;
class PhysicsWorld;
class PreferenceStore;
class Renderer;

// What the program gives the engine: the scene's layout, the reset of the game's process-wide
// state to its launch values at the start of every run, where its assets are, how its window
// looks to the desktop, what it is called and its own command line options. A game without a
// share folder has no assets, one without a name says "the game" (engine tests).
struct Game {
  Scene::Layout layout;
  std::function<void()> resetRunState = {};
  AssetsLookup assets = {};
  // Reads the game's content from the assets folder found; a fault (one line) ends the start
  // with exit status 2. It runs on a thread of its own while the application resets the run
  // (resetRunState) and opens the store (and an offscreen window): it may fill the game's
  // tables of content, and must touch nothing those use.
  std::function<std::string(const std::filesystem::path& assets)> loadContent = {};
  WindowLook window = {};
  std::string name = {};        // as players read it, in messages
  std::string command = {};     // the program's name, which starts each message it prints
  // The game's folder name under $XDG_DATA_HOME (progress) and $XDG_CACHE_HOME (sprite rasters).
  std::string dataFolder = {};
  // Starts the names of the environment variables the engine reads for the game (see below).
  std::string environmentPrefix = {};
  std::string version = {};
  std::string packageId = {};  // the app's identifier until a setting names another
  GameOptions options = {};
  // Once the command line is read: the exit status of a run of the game's own in place of the
  // usual one (several runs side by side, say), or nothing to run as usual.
  std::function<std::optional<int>(const std::vector<std::string>& arguments)> runInstead = {};
  // Once the run ended: non-zero for a run that the game itself found at fault.
  std::function<int()> exitStatus = {};

  // <environmentPrefix>_<what>: CA_FILE names the only certificate authorities HTTPS trusts,
  // ASSETS the assets folder to use. Empty for a game without a prefix, which reads none.
  std::string environmentVariable(const std::string& what) const {
    return environmentPrefix.empty() ? std::string() : environmentPrefix + "_" + what;
  }
};

class Application {
 public:
  Application(Options options, Game game);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The whole program after its options were read; returns the exit status.
  int run();
  // Ends the process with `status` once run() has returned. The scene and the store close as
  // always; a headless run leaves what holds nothing but memory (the renderer and its offscreen
  // window, the physics world) for the system to take back.
  [[noreturn]] void exitProgram(int status);

  // Steps of run(), also used by the test harness. start() returns false when the run cannot
  // begin, with a one-line message and the exit status the program ends with.
  struct StartFailure {
    int exitStatus = 0;
    std::string message;
  };
  bool start(StartFailure& failure);
  void frame(float seconds);
  bool quitRequested() const { return quitRequested_; }
  void requestQuit() { quitRequested_ = true; }
  void setFocus(bool focused);
  // Whether the frame just run was drawn (with a window) or would have been. A scene is first
  // drawn in the frame after the one its start hooks ran in, so what those hooks show for no
  // time (a later load's loading screen) never reaches the screen; until then the screen keeps
  // the last frame of the scene before.
  bool drewThisFrame() const { return framesOfLoad_ >= kFramesBeforeDrawing; }

  Scene& scene() { return *scene_; }
  const Options& options() const { return options_; }
  // The renderer while the run draws (null in headless runs without a screenshot); the UI
  // registers its overlay on it.
  Renderer* renderer() const { return renderer_.get(); }
  // The run's HTTPS client, polled by every frame (null before start()).
  HttpClient* http() const { return http_.get(); }

  // The running application, for the services that components call.
  static Application* current();
  // Where the game's sprite rasters (in "sprites") and captions (in "captions") are kept between
  // runs; empty when nowhere.
  static std::filesystem::path cacheFolder(const Game& game);

 private:
  void resetRunState();
  bool findAssetsFolder(StartFailure& failure);
  bool openPreferences(StartFailure& failure);
  // The window and what draws into it, when the run draws (a headless one only for a screenshot).
  bool openWindow(StartFailure& failure);
  void pollWindowEvents();
  // Ends the scene and closes what the run opened but the store, in the order they depend on
  // each other.
  void close();
  // The scene's end, and then the network requests it left running.
  void endScene();

  Options options_;
  Game game_;
  std::unique_ptr<PreferenceStore> store_;  // opened first, closed last
  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;  // draws with the window's renderer: closed before the window
  std::unique_ptr<ui::CaptionCache> captions_;  // while the run draws and keeps a cache
  std::unique_ptr<Audio> audio_;  // outlives the scene: sources stop their sounds as they go
  std::unique_ptr<PhysicsWorld> physics_;  // outlives the scene: its bodies leave it as they go
  std::unique_ptr<HttpClient> http_;  // outlives the scene: requests left running end with it
  std::unique_ptr<Scene> scene_;
  double physicsClock_ = 0.0;
  bool quitRequested_ = false;
  bool focused_ = true;
  FirstFinger firstFinger_;  // the one finger of a touch screen that presses
  // Not drawn after a scene load: the frame that loads it, then the one that starts it.
  static constexpr int kFramesBeforeDrawing = 2;
  int loadSeen_ = 0;        // the scene load the frames below count from
  int framesOfLoad_ = 0;    // frames run since that load, the frame of the load itself being 0
  Application* previous_ = nullptr;
  Platform::Host platformHost_;
  const Platform::Host* previousHost_ = nullptr;
};

}  // namespace engine
