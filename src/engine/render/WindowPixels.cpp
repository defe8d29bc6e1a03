/*
 * Gets the window surface behind a software renderer by tests that each end in null on failure:
 * renderer kind, window, pixel width and size first, channel masks last.
 */
#include "engine/render/WindowPixels.h"

namespace engine {
namespace {

bool isArgb(const SDL_Surface& surface) {
  return surface.format->BytesPerPixel == 4 && surface.format->Rmask == 0x00ff0000 &&
         surface.format->Gmask == 0x0000ff00 && surface.format->Bmask == 0x000000ff;
}

}  // namespace

SDL_Surface* windowPixels(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0) return nullptr;
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  // A software renderer without a window leaves the surface null, so this flag also guards the
  // reads of its width and height below.
  bool fourBytes = surface && surface->format->BytesPerPixel == 4;
  return fourBytes && surface->w == width && surface->h == height ? surface : nullptr;
}

SDL_Surface* argbWindowPixels(SDL_Renderer* renderer) {
  SDL_Surface* surface = windowPixels(renderer);
  return surface && isArgb(*surface) ? surface : nullptr;
}

}  // namespace engine
