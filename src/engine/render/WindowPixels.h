#pragma once
// The window's own pixels that SDL's software renderer draws into, for drawing or copying them
// directly: 32-bit pixels of the renderer's output size. Null for other renderers (a GPU's, a
// software renderer of a plain surface) and other pixel formats.
#include <SDL2/SDL.h>

namespace engine {

SDL_Surface* windowPixels(SDL_Renderer* renderer);
// Those pixels when they are ARGB (or XRGB) in the machine's byte order, as AffineBlit draws;
// null otherwise.
SDL_Surface* argbWindowPixels(SDL_Renderer* renderer);

}  // namespace engine
