/*
 * Each draw either copies the kept pixels back and draws only the commands after them, or draws
 * the run shared with the previous frame, copies it out of the window and then draws the rest. A
 * run must therefore repeat once before it is kept. Both ways flush SDL's queue before touching
 * the pixels directly, and both end by recording the list for the next frame to compare with.
 */
#include "engine/render/CanvasLayer.h"

#include <cstring>

#include "engine/render/WindowPixels.h"

namespace engine {
namespace {

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Runs `use` on the surface's pixels, locked while it runs where SDL needs that; false when they
// cannot be reached.
template <class Use>
bool withPixels(SDL_Surface& surface, Use use) {
  bool lock = SDL_MUSTLOCK(&surface);
  if (lock && SDL_LockSurface(&surface) != 0) return false;
  use();
  if (lock) SDL_UnlockSurface(&surface);
  return true;
}

// Goes row by row because each surface has its own pitch, which may exceed width * 4.
void copyRows(const SDL_Surface& from, int fromX, int fromY, SDL_Surface& to, int toX, int toY, int width, int height) {
  for (int row = 0; row < height; ++row) {
    const auto* source = static_cast<const Uint8*>(from.pixels) + static_cast<std::ptrdiff_t>(fromY + row) * from.pitch +
                         static_cast<std::ptrdiff_t>(fromX) * 4;
    auto* target = static_cast<Uint8*>(to.pixels) + static_cast<std::ptrdiff_t>(toY + row) * to.pitch +
                   static_cast<std::ptrdiff_t>(toX) * 4;
    std::memcpy(target, source, static_cast<size_t>(width) * 4);
  }
}

}  // namespace

SDL_Rect CanvasLayer::reach(const DrawList& list, size_t from, size_t count, const SDL_Surface& window) {
  return list.reach(from, from + count, SDL_Rect{0, 0, window.w, window.h});
}

void CanvasLayer::keep(SDL_Surface& window, const DrawList& list, size_t from, size_t count) {
  // Cleared first, so that every early return below leaves nothing kept.
  keptCount_ = 0;
  const SDL_Rect area = reach(list, from, count, window);
  if (area.w <= 0 || area.h <= 0) return;
  if (!pixels_ || pixels_->w != area.w || pixels_->h != area.h || pixels_->format->format != window.format->format)
    pixels_.reset(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, window.format->format));
  if (!pixels_) return;
  if (!withPixels(window, [&] { copyRows(window, area.x, area.y, *pixels_, 0, 0, area.w, area.h); })) return;
  kept_ = list;
  keptFrom_ = from;
  keptCount_ = count;
  keptArea_ = area;
  windowWidth_ = window.w;
  windowHeight_ = window.h;
}

void CanvasLayer::putBack(SDL_Surface& window) const {
  withPixels(window, [&] { copyRows(*pixels_, 0, 0, window, keptArea_.x, keptArea_.y, keptArea_.w, keptArea_.h); });
}

void CanvasLayer::draw(SDL_Renderer* renderer, const DrawList& list, size_t from) {
  SDL_Surface* window = windowPixels(renderer);  // 32-bit pixels, as copyRows wants
  if (!window) {
    hasPrevious_ = false;
    keptCount_ = 0;
    list.draw(renderer, from, list.size());
    return;
  }
  size_t start = from;
  bool sameWindow = window->w == windowWidth_ && window->h == windowHeight_;
  // The kept run must match whole: with 10 commands kept, a list that shares only 9 is drawn
  // afresh.
  if (keptCount_ > 0 && sameWindow && list.sameRun(from, kept_, keptFrom_) >= keptCount_ &&
      sameRect(reach(list, from, keptCount_, *window), keptArea_)) {
    // What SDL has queued so far (the letterbox bars) lands before the kept pixels go back.
    SDL_RenderFlush(renderer);
    putBack(*window);
    start = from + keptCount_;
  } else {
    // Compared with the previous frame, not the kept one: if 8 commands repeat, those 8 are drawn
    // and kept, and drawing resumes at from + 8.
    size_t same = hasPrevious_ ? list.sameRun(from, previous_, previousFrom_) : 0;
    list.draw(renderer, from, from + same);
    if (same > 0) {
      // The run's own drawing must reach the window before it is copied, and the copy must come
      // before later commands paint over it.
      SDL_RenderFlush(renderer);
      keep(*window, list, from, same);
    } else {
      keptCount_ = 0;
    }
    start = from + same;
  }
  list.draw(renderer, start, list.size());
  previous_ = list;
  previousFrom_ = from;
  hasPrevious_ = true;
}

}  // namespace engine
