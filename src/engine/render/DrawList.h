#pragma once
// A frame's overlay drawing kept as commands before any of it is drawn, so that the renderer can
// leave out what an opaque command over the whole canvas hides, draw an unchanged start of the
// list from a layer kept from an earlier frame, and never hand SDL what lies off its clip.
//
// Drawing code sends its triangles, copies and blits through geometry(), copy() and blit() below:
// while a list records for that renderer they join the list, otherwise they are drawn at once.
#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DamageRegion.h"

namespace engine {

class DrawList {
 public:
  // Makes `list` the recording of `renderer` for its lifetime (one at a time), starting it empty.
  class Recording {
   public:
    Recording(DrawList& list, SDL_Renderer* renderer, const SDL_Rect& canvas);
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
  };

  // Triangles, textured or (with no texture) in the vertices' colours by the renderer's draw
  // blend mode. `opaqueTexture`: every texel of the texture is opaque.
  static void geometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount, bool opaqueTexture = false);
  // A copy of a texture's `source` rect to `target`, window pixels.
  static void copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target);
  // Whether blit() can draw for this renderer: it draws into the window's own ARGB pixels.
  static bool blits(SDL_Renderer* renderer);
  // A raster (`pixels`, premultiplied, of `texture`) over the unit square mapped into the window
  // by `unitToWindow`, tinted, drawn by blitAffine (see AffineBlit.h) into the window's pixels,
  // within the renderer's clip. Only where blits() says so.
  static void blit(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Surface& pixels, bool opaque,
                   const Affine2& unitToWindow, SDL_Color tint);

  size_t size() const { return commands_.size(); }
  // The last command that paints every pixel of the canvas opaquely: nothing before it shows.
  std::optional<size_t> lastCover() const { return lastCover_; }
  // How many commands from `from` on are the same in both lists: the same textures (with the
  // same pixels), the same vertices or rects, under the same clip and blend mode.
  size_t sameRun(size_t from, const DrawList& other, size_t otherFrom) const;
  // Hands commands [from, to) to SDL, each under the clip and blend mode it was recorded with;
  // the renderer's clip and draw blend mode are as they were before, after.
  void draw(SDL_Renderer* renderer, size_t from, size_t to) const;
  // The same, changing only the pixels inside `within`.
  void draw(SDL_Renderer* renderer, size_t from, size_t to, const SDL_Rect& within) const;
  // Whether command `mine` draws what command `theirs` of `other` does (see sameRun).
  bool sameCommand(size_t mine, const DrawList& other, size_t theirs) const {
    return commands_[mine].sameAs(other.commands_[theirs]) &&
           sameVertices(commands_[mine], other, other.commands_[theirs]);
  }
  // The pixels command `index` may change.
  const SDL_Rect& touched(size_t index) const { return commands_[index].touched; }
  // Grows `damage` until none of its rectangles cuts through what a command of [from, to) may
  // change, unless that command draws each pixel the same under any clip (blits, and copies and
  // upright rectangles texel for texel): SDL's software renderer places the pixels of a clipped
  // triangle or scaled copy by where the clip begins, so such a command is drawn whole or not at all.
  void keepWhole(size_t from, size_t to, DamageRegion& damage) const;
  // The pixels of `window` that commands [from, to) may change (all they touch, within their clips).
  SDL_Rect reach(size_t from, size_t to, const SDL_Rect& window) const;

 private:
  enum class Kind { Geometry, Copy, Blit };
  struct Command {
    SDL_Texture* texture = nullptr;
    std::uint64_t stamp = 0;  // which pixels the texture holds (see stampOf)
    Kind kind = Kind::Geometry;
    SDL_Rect source{}, target{};  // copies
    std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;  // geometry
    const SDL_Surface* pixels = nullptr;  // blits: the texture's premultiplied pixels
    bool opaquePixels = false;
    Affine2 unitToWindow;
    SDL_Color tint{};
    bool clipped = false;
    SDL_Rect clip{};
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_Rect touched{};  // the pixels it may change: its bounds within its clip
    bool sameUnderAnyClip = false;  // each pixel it draws is the same whatever the clip
    bool copiesTexels = false;      // geometry: every texel lands as it is (opaque, untinted)

    bool sameAs(const Command& other) const;
  };

  void draw(SDL_Renderer* renderer, size_t from, size_t to, const std::optional<SDL_Rect>& within) const;
  void clear(const SDL_Rect& canvas);
  void add(Command command, SDL_Rect bounds, bool coversOpaquely);
  bool sameVertices(const Command& mine, const DrawList& other, const Command& theirs) const;
  static std::uint64_t stampOf(SDL_Texture* texture);

  SDL_Rect canvas_{};
  std::vector<Command> commands_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::optional<size_t> lastCover_;
};

}  // namespace engine
