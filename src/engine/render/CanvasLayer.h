#pragma once
// The start of a frame's overlay that stayed the same, kept as window pixels. Where SDL draws
// into the window's own pixels (its software renderer), a frame whose overlay covers the canvas
// opaquely is drawn from the covering command on; when the commands from there on begin as they
// did in the frame before, the window's pixels after those commands are kept, and later frames
// that begin with them again copy those pixels back instead of drawing the commands. The copy is
// the very picture the commands make, so a frame looks the same either way.
#include <SDL2/SDL.h>

#include <cstddef>

#include "engine/render/DrawList.h"
#include "engine/render/Screenshot.h"

namespace engine {

class CanvasLayer {
 public:
  // Draws `list` from `from` (a command that covers the canvas) to its end. Frames drawn some
  // other way in between do no harm: the kept pixels are a copy of their own.
  void draw(SDL_Renderer* renderer, const DrawList& list, size_t from);

  // Commands the kept pixels stand for; 0 when none are kept.
  size_t keptCommands() const { return keptCount_; }

 private:
  // The pixels that commands [from, from + count) of `list` may change, within the window.
  static SDL_Rect reach(const DrawList& list, size_t from, size_t count, const SDL_Surface& window);
  void keep(SDL_Surface& window, const DrawList& list, size_t from, size_t count);
  void putBack(SDL_Surface& window) const;

  DrawList previous_;  // the last frame's list, and where its drawing started
  size_t previousFrom_ = 0;
  bool hasPrevious_ = false;

  DrawList kept_;  // the list of the frame the pixels were kept in
  size_t keptFrom_ = 0;
  size_t keptCount_ = 0;
  SDL_Rect keptArea_{};
  int windowWidth_ = 0, windowHeight_ = 0;
  SurfacePtr pixels_;
};

}  // namespace engine
