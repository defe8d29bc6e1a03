// The floor of the start-up benchmark: the least a program drawing with SDL does, and nothing
// of the game. It opens an offscreen window with the software renderer, as a headless screenshot
// of the game does, presents one cleared frame and quits.
//   startup_floor [WIDTH HEIGHT]   (default 540 960)
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const int width = argc == 3 ? std::atoi(argv[1]) : 540, height = argc == 3 ? std::atoi(argv[2]) : 960;
  if (width < 1 || height < 1) {
    std::fprintf(stderr, "usage: startup_floor [WIDTH HEIGHT]\n");
    return 2;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "startup_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("floor", 0, 0, width, height, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "startup_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 20, 23, 38, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
