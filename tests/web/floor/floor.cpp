// The least a frame of an SDL game costs in the browser: one texture as large as the canvas,
// copied to the screen every frame. The web figures compare the game's frame time with this
// one; the page tests also run their checks of the page itself on it.
#include <SDL.h>
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

struct Floor {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

// A gradient, so that a screenshot shows the texture rather than a cleared canvas.
void makeTexture(Floor& floor) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(floor.renderer, &width, &height);
  if (floor.texture && width == floor.width && height == floor.height) return;
  if (floor.texture) SDL_DestroyTexture(floor.texture);
  floor.width = width;
  floor.height = height;
  floor.texture = SDL_CreateTexture(floor.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const auto red = static_cast<std::uint32_t>(255 * x / width);
      const auto blue = static_cast<std::uint32_t>(255 * y / height);
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
          0xff000000u | red << 16 | 0x40u << 8 | blue;
    }
  SDL_UpdateTexture(floor.texture, nullptr, pixels.data(), width * 4);
  std::printf("floor: drawing a %d x %d texture a frame\n", width, height);
}

void frame(void* argument) {
  Floor& floor = *static_cast<Floor*>(argument);
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  makeTexture(floor);
  SDL_RenderCopy(floor.renderer, floor.texture, nullptr, nullptr);
  SDL_RenderPresent(floor.renderer);
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "Error: SDL_Init: %s\n", SDL_GetError());
    return 1;
  }
  static Floor floor;
  floor.window = SDL_CreateWindow("floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 390, 844,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  floor.renderer = floor.window ? SDL_CreateRenderer(floor.window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!floor.renderer) {
    std::fprintf(stderr, "Error: no renderer: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(floor.renderer, &info);
  std::printf("floor: SDL's %s renderer\n", info.name);
  EM_ASM(if (Module.offerFullscreen) Module.offerFullscreen(true));
  emscripten_set_main_loop_arg(frame, &floor, 0, 1);
  return 0;
}
