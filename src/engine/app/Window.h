#pragma once
// The portrait, resizable SDL window and its renderer.
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Window {
 public:
  // Opens the window; returns null with `error` set when there is no display.
  static std::unique_ptr<Window> open(int width, int height, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  void toggleFullscreen();
  void present();

 private:
  Window(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
  SDL_Window* window_;
  SDL_Renderer* renderer_;
};

}  // namespace engine
