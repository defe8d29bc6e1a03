#pragma once
// The portrait, resizable SDL window and its renderer: on the display with vsync (accelerated
// where the machine has a GPU, see DrawingPath.h), or offscreen with the software renderer for screenshots on
// machines without any display.
#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/DrawingPath.h"
#include "engine/core/Math.h"
#include "engine/input/PointerPress.h"

namespace engine {

enum class WindowKind { Display, Offscreen };

// How the desktop knows the game's window: its title, its class (the name of the game's desktop
// entry, so that a task bar shows the entry's icon) and the sprite that is its own icon.
struct WindowLook {
  std::string title;
  std::string className;
  std::string iconSprite;
};

class Window {
 public:
  // Opens the window; returns null with `error` set when there is no display (or, offscreen,
  // when SDL cannot draw at all). `path` picks the renderer of a window on the display (offscreen
  // ones always draw in software). The icon sprite is read from `spritesFolder`.
  static std::unique_ptr<Window> open(int width, int height, WindowKind kind, DrawingPath path, const WindowLook& look,
                                      const std::filesystem::path& spritesFolder, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  void toggleFullscreen();
  void present();
  // Presents only these areas of the window's pixels, where SDL's software renderer draws into
  // them (see Renderer::changedAreas): none when nothing changed.
  void present(const std::vector<SDL_Rect>& areas);

  WindowSize size() const;
  // A left-button or touch press of this event on the canvas (see canvasPress).
  std::optional<Vec2> canvasPress(const SDL_Event& event) const;

 private:
  Window(SDL_Window* window, SDL_Renderer* renderer, bool paced)
      : window_(window), renderer_(renderer), paced_(paced) {}
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  bool paced_;  // presents wait for the next 60 Hz frame: no vsync is known to do it
  Uint64 lastPresent_ = 0;

  void pace();
};

}  // namespace engine
