#include "engine/app/Window.h"

#include "engine/app/WindowIcon.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Small enough for any desktop, big enough that the letterboxed canvas stays usable.
constexpr int kMinimumWidth = 270;
constexpr int kMinimumHeight = 480;
constexpr Uint64 kPacedFramesPerSecond = 60;

bool startVideo(WindowKind kind, const WindowLook& look, std::string& error) {
  // SDL reads the window class (X11's WM_CLASS) from the environment as video starts; a class
  // the player set there stays.
  if (!look.className.empty()) SDL_setenv("SDL_VIDEO_X11_WMCLASS", look.className.c_str(), 0);
  if (!look.title.empty()) SDL_SetHint(SDL_HINT_APP_NAME, look.title.c_str());
  if (kind == WindowKind::Offscreen) {
    // Above an SDL_VIDEODRIVER in the environment: a screenshot run never looks for a display.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise SDL backs the offscreen window's pixels with an OpenGL texture (through a
    // software OpenGL where there is no GPU) only to copy them into memory again. SDL reads this
    // whenever the window's pixels are made anew, after every resize, so it stays set.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
  }
  bool started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  if (kind == WindowKind::Offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!started) {
    const std::string reason = SDL_GetError();
    error = kind == WindowKind::Offscreen
                ? "offscreen drawing is not available (" + reason + ")"
                : "no display is available (" + reason + "); run with --headless to play without a window";
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  bool virtualDriver = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
  if (kind == WindowKind::Offscreen && !(driver && SDL_strcmp(driver, "offscreen") == 0)) {
    // Video was already running on another driver in this process.
    error = std::string("offscreen drawing is not available: video already runs on ") + (driver ? driver : "nothing");
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }
  // SDL falls back to its offscreen driver when no display answers; a player asked for a window.
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  if (kind == WindowKind::Display && virtualDriver && !(requested && SDL_strcmp(requested, driver) == 0)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    error = "no display is available; run with --headless to play without a window";
    return false;
  }
  return true;
}

// The OpenGL context's own name for what draws (GL_RENDERER), while the renderer's context is
// current; empty for renderers without OpenGL.
std::string glRendererName(const SDL_RendererInfo& info) {
  if (SDL_strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext()) return {};
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

// Video drivers whose windows have pixels of their own that go to the screen without OpenGL
// (others, such as SDL 2's Wayland, have none: there SDL shows them through an OpenGL texture).
bool windowsHavePixels() {
  const char* driver = SDL_GetCurrentVideoDriver();
  for (const char* name : {"x11", "windows", "cocoa", "offscreen", "dummy"})
    if (driver && SDL_strcmp(driver, name) == 0) return true;
  return false;
}

SDL_Renderer* createSoftwareRenderer(SDL_Window* window, const std::string& reason) {
  const bool ownPixels = windowsHavePixels();
  // SDL would otherwise put the window's pixels on the screen through an OpenGL texture. It reads
  // this when the window's pixels are first made, so it is set before and stays set.
  if (ownPixels) SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer)
    Log::debug(std::string("drawing path: software ") +
               (ownPixels ? "into the window's pixels" : "(this video driver shows them through OpenGL)") +
               ", because " + reason);
  return renderer;
}

SDL_Renderer* createAccelerated(SDL_Window* window) {
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
}

SDL_Renderer* createRenderer(SDL_Window* window, WindowKind kind, DrawingPath wanted) {
  // Offscreen frames are read back pixel for pixel, which the software renderer does the same everywhere.
  if (kind == WindowKind::Offscreen) return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  AcceleratedRenderer found;
  SDL_Renderer* accelerated = nullptr;
  if (wanted != DrawingPath::Software) {
    accelerated = createAccelerated(window);
    SDL_RendererInfo info;
    if (accelerated && SDL_GetRendererInfo(accelerated, &info) == 0) {
      found = {true, info.name, (info.flags & SDL_RENDERER_SOFTWARE) != 0, glRendererName(info)};
    } else if (accelerated) {
      found = {true, "unknown", false, ""};
    }
  }
  const DrawingPathChoice choice = chooseDrawingPath(wanted, found);
  if (choice.path == DrawingPath::Accelerated && accelerated) {
    Log::debug(std::string("drawing path: accelerated, because ") + choice.reason);
    return accelerated;
  }
  if (accelerated) SDL_DestroyRenderer(accelerated);
  std::string reason = choice.reason;
  if (choice.path == DrawingPath::Accelerated) {
    reason = "no accelerated renderer is available (" + std::string(SDL_GetError()) + ")";
    Log::warning(reason + "; drawing in software");
  }
  if (SDL_Renderer* software = createSoftwareRenderer(window, reason)) return software;
  // The accelerated renderer worked, only slowly: better than none.
  if (wanted == DrawingPath::Auto && found.made) {
    Log::warning("the software renderer is not available (" + std::string(SDL_GetError()) +
                 "); drawing with the accelerated one");
    return createAccelerated(window);
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<Window> Window::open(int width, int height, WindowKind kind, DrawingPath path, const WindowLook& look,
                                     const std::filesystem::path& spritesFolder, std::string& error) {
  if (!startVideo(kind, look, error)) return nullptr;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Window* window =
      SDL_CreateWindow(look.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window) {
    error = std::string("the window could not be opened (") + SDL_GetError() + ")";
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  if (kind == WindowKind::Display) {
    SDL_SetWindowMinimumSize(window, kMinimumWidth, kMinimumHeight);
    if (!look.iconSprite.empty())
      if (ui::SurfacePtr icon = windowIcon(spritesFolder / (look.iconSprite + ".svg"))) SDL_SetWindowIcon(window, icon.get());
  }
  SDL_Renderer* renderer = createRenderer(window, kind, path);
  if (!renderer) {
    error = std::string("no renderer is available (") + SDL_GetError() + ")";
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  SDL_RendererInfo info;
  bool known = SDL_GetRendererInfo(renderer, &info) == 0;
  bool vsync = known && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  // SDL's software renderer reports vsync whether or not anything waits for the display.
  bool software = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // Offscreen frames are for screenshots: as fast as they come.
  bool paced = kind == WindowKind::Display && (software || !vsync);
  return std::unique_ptr<Window>(new Window(window, renderer, paced));
}

Window::~Window() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::toggleFullscreen() {
  bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::present() {
  SDL_RenderPresent(renderer_);
  pace();
}

void Window::present(const std::vector<SDL_Rect>& areas) {
  // What SDL_RenderPresent does for its software renderer, for these areas alone.
  SDL_RenderFlush(renderer_);
  if (!areas.empty()) SDL_UpdateWindowSurfaceRects(window_, areas.data(), static_cast<int>(areas.size()));
  pace();
}

void Window::pace() {
  if (!paced_) return;
  // Without vsync (the software fallback) the frame loop would spin a core at hundreds of frames
  // a second; it waits out the rest of a 60 Hz frame instead.
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const Uint64 due = lastPresent_ + frequency / kPacedFramesPerSecond;
  const Uint64 now = SDL_GetPerformanceCounter();
  if (lastPresent_ != 0 && now < due) SDL_Delay(static_cast<Uint32>((due - now) * 1000 / frequency));
  lastPresent_ = SDL_GetPerformanceCounter();
}

WindowSize Window::size() const {
  WindowSize size;
  SDL_GetWindowSize(window_, &size.pointsWide, &size.pointsHigh);
  SDL_GetRendererOutputSize(renderer_, &size.pixelsWide, &size.pixelsHigh);
  return size;
}

std::optional<Vec2> Window::canvasPress(const SDL_Event& event) const { return engine::canvasPress(event, size()); }

}  // namespace engine
