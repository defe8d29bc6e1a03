/*
 * Records drawing calls as self-contained commands, compares them between two lists and replays
 * any range of them. While a Recording lives, geometry(), copy() and blit() build a command from
 * the renderer's current state and pass it to add(), which drops what cannot show and notes opaque
 * covers; otherwise they draw at once. sameRun(), reach() and keepWhole() work on the stored
 * commands without drawing. draw() replays them through SDL or, for blits, straight into the
 * window's pixels, and puts the renderer's state back. The recording target and the texture stamps
 * are shared by all lists.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/AffineBlit.h"
#include "engine/render/WindowPixels.h"

namespace engine {
namespace {

DrawList* recordingList = nullptr;
SDL_Renderer* recordingRenderer = nullptr;
// Counted up before use, so stamps begin at 1 and 0 is left to mean no texture. One counter serves
// every list, so stamps can be compared across lists.
std::uint64_t lastStamp = 0;

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
         outer.y + outer.h >= inner.y + inner.h;
}

struct Clip {
  bool on = false;
  SDL_Rect rect{};
  // With both clips off the rectangles are leftovers and do not count.
  bool operator==(const Clip& other) const { return on == other.on && (!on || sameRect(rect, other.rect)); }
};

Clip currentClip(SDL_Renderer* renderer) {
  Clip clip;
  clip.on = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
  if (clip.on) SDL_RenderGetClipRect(renderer, &clip.rect);
  return clip;
}

void setClip(SDL_Renderer* renderer, const Clip& clip) { SDL_RenderSetClipRect(renderer, clip.on ? &clip.rect : nullptr); }

// The whole pixels that the points touch; empty when one is not a number.
template <class Point, class Position>
SDL_Rect boundsOf(const Point* points, int count, Position position) {
  // Reads the first point unasked, so `count` must be at least 1; geometry() returns early when it
  // has no vertices.
  float left = position(points[0]).x, right = left, top = position(points[0]).y, bottom = top;
  for (int i = 1; i < count; ++i) {
    left = std::min(left, position(points[i]).x);
    right = std::max(right, position(points[i]).x);
    top = std::min(top, position(points[i]).y);
    bottom = std::max(bottom, position(points[i]).y);
  }
  if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) || !std::isfinite(bottom)) return {};
  auto whole = [](float value) {
    constexpr float kFar = 1e8f;  // beyond any window, and still an int
    return static_cast<int>(std::clamp(value, -kFar, kFar));
  };
  // Rounds outwards: x from 10.2 to 19.5 gives x 10 and width 10, up to but not including pixel
  // 20.
  const int x = whole(std::floor(left));
  const int y = whole(std::floor(top));
  return {x, y, whole(std::ceil(right)) - x, whole(std::ceil(bottom)) - y};
}

SDL_Rect boundsOf(const SDL_Vertex* vertices, int count) {
  return boundsOf(vertices, count, [](const SDL_Vertex& vertex) { return vertex.position; });
}


// Draws what SDL has queued, then the raster into the window's pixels within `clip`.
void blitNow(SDL_Renderer* renderer, const SDL_Surface& pixels, bool opaque, const Affine2& unitToWindow,
             SDL_Color tint, const Clip& clip) {
  SDL_Surface* window = argbWindowPixels(renderer);
  if (!window) return;
  // SDL may still hold earlier drawing in its queue. Without this flush it would be drawn later,
  // over the raster instead of under it.
  SDL_RenderFlush(renderer);
  const SDL_Rect area = clip.on ? clip.rect : SDL_Rect{0, 0, window->w, window->h};
  const bool lock = SDL_MUSTLOCK(window);
  if (lock && SDL_LockSurface(window) != 0) return;
  blitAffine(pixels, opaque, *window, unitToWindow, tint, area);
  if (lock) SDL_UnlockSurface(window);
}

// Equal bytes mean an equal transform. Values that are equal but stored differently count as a
// change, which costs only some redrawing.
bool sameBytes(const Affine2& a, const Affine2& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool sameBytes(const SDL_Color& a, const SDL_Color& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Two triangles of an upright rectangle over all of `area`, every vertex opaque.
bool opaqueRectOver(const SDL_Vertex* vertices, int vertexCount, int indexCount, const SDL_Rect& area) {
  if (vertexCount != 4 || indexCount != 6) return false;
  // Each pair gathers the distinct coordinates seen; equal entries mean that only one has turned
  // up. With x at 0, 1080, 1080, 0 the second vertex fills xs[1] and the rest match, while a third
  // value would end the test.
  float xs[2] = {vertices[0].position.x, vertices[0].position.x};
  float ys[2] = {vertices[0].position.y, vertices[0].position.y};
  for (int i = 0; i < vertexCount; ++i) {
    const SDL_Vertex& v = vertices[i];
    if (v.color.a != 255) return false;
    if (v.position.x != xs[0] && v.position.x != xs[1]) {
      if (xs[0] != xs[1]) return false;
      xs[1] = v.position.x;
    }
    if (v.position.y != ys[0] && v.position.y != ys[1]) {
      if (ys[0] != ys[1]) return false;
      ys[1] = v.position.y;
    }
  }
  // Edges that just meet the area's are enough: x from 0 to 1080 spans an area at 0 that is 1080
  // wide.
  return std::min(xs[0], xs[1]) <= static_cast<float>(area.x) &&
         std::max(xs[0], xs[1]) >= static_cast<float>(area.x + area.w) &&
         std::min(ys[0], ys[1]) <= static_cast<float>(area.y) && std::max(ys[0], ys[1]) >= static_cast<float>(area.y + area.h);
}

// An upright rectangle of one colour on whole pixels, untextured or showing its texture texel for
// texel: SDL draws each of its pixels the same under any clip.
bool texelForTexel(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, int indexCount) {
  if (vertexCount != 4 || indexCount != 6) return false;
  float left = vertices[0].position.x, right = left, top = vertices[0].position.y, bottom = top;
  float uLeft = vertices[0].tex_coord.x, uRight = uLeft, vTop = vertices[0].tex_coord.y, vBottom = vTop;
  for (int i = 0; i < vertexCount; ++i) {
    const SDL_Vertex& v = vertices[i];
    if (std::memcmp(&v.color, &vertices[0].color, sizeof v.color) != 0) return false;
    if (v.position.x != std::floor(v.position.x) || v.position.y != std::floor(v.position.y)) return false;
    left = std::min(left, v.position.x), right = std::max(right, v.position.x);
    top = std::min(top, v.position.y), bottom = std::max(bottom, v.position.y);
    uLeft = std::min(uLeft, v.tex_coord.x), uRight = std::max(uRight, v.tex_coord.x);
    vTop = std::min(vTop, v.tex_coord.y), vBottom = std::max(vBottom, v.tex_coord.y);
  }
  for (int i = 0; i < vertexCount; ++i) {
    const SDL_Vertex& v = vertices[i];
    if ((v.position.x != left && v.position.x != right) || (v.position.y != top && v.position.y != bottom)) return false;
    // The texture upright, not mirrored.
    if (texture && (v.tex_coord.x != (v.position.x == left ? uLeft : uRight) ||
                    v.tex_coord.y != (v.position.y == top ? vTop : vBottom)))
      return false;
  }
  if (!texture) return true;
  int width = 0, height = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) return false;
  // For a texture 128 texels wide, u from 0.25 to 0.75 starts at texel 32 and spans 64, so the
  // rectangle must be 64 pixels wide. The comparisons are exact: a rounding error can turn a match
  // into false, and keepWhole() then merely treats the command as one that must not be cut.
  const float texelLeft = uLeft * static_cast<float>(width), texelTop = vTop * static_cast<float>(height);
  return texelLeft == std::floor(texelLeft) && texelTop == std::floor(texelTop) &&
         (uRight - uLeft) * static_cast<float>(width) == right - left &&
         (vBottom - vTop) * static_cast<float>(height) == bottom - top;
}

// Vertex colours multiply the texels, so only full white with full alpha leaves them unchanged.
bool allWhite(const SDL_Vertex* vertices, int vertexCount) {
  for (int i = 0; i < vertexCount; ++i)
    if (vertices[i].color.r != 255 || vertices[i].color.g != 255 || vertices[i].color.b != 255 ||
        vertices[i].color.a != 255)
      return false;
  return true;
}

// An opaque texel of this texture lands as it is, whatever was under it.
bool replacesWhatIsUnder(SDL_Texture* texture) {
  // Adding or modulating modes mix in the pixel below even where the texel is opaque, and an alpha
  // mod under 255 makes every texel translucent. A query that fails counts as no.
  SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
  Uint8 alpha = 0;
  return SDL_GetTextureBlendMode(texture, &mode) == 0 && (mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_NONE) &&
         SDL_GetTextureAlphaMod(texture, &alpha) == 0 && alpha == 255;
}

}  // namespace

DrawList::Recording::Recording(DrawList& list, SDL_Renderer* renderer, const SDL_Rect& canvas) {
  // Empties the list before it becomes the target. The end of the Recording only detaches it: its
  // commands stay for drawing and comparing until the next Recording clears them.
  list.clear(canvas);
  recordingList = &list;
  recordingRenderer = renderer;
}

DrawList::Recording::~Recording() {
  // Sets no list rather than an earlier one, which is why recordings cannot be nested.
  recordingList = nullptr;
  recordingRenderer = nullptr;
}

void DrawList::clear(const SDL_Rect& canvas) {
  canvas_ = canvas;
  // Commands refer to vertices and indices by offset and lastCover_ refers to a command by number,
  // so all of them must be emptied together.
  commands_.clear();
  vertices_.clear();
  indices_.clear();
  lastCover_.reset();
}

std::uint64_t DrawList::stampOf(SDL_Texture* texture) {
  // Textures never change their pixels once made; a texture made where a freed one was has no
  // stamp yet, so it gets a new one.
  if (!texture) return 0;
  // The stamp is kept in the texture's user data pointer, so anything else stored there would be
  // read as a stamp.
  if (void* stamp = SDL_GetTextureUserData(texture)) return reinterpret_cast<std::uintptr_t>(stamp);
  ++lastStamp;
  SDL_SetTextureUserData(texture, reinterpret_cast<void*>(static_cast<std::uintptr_t>(lastStamp)));
  return lastStamp;
}

void DrawList::geometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                        const int* indices, int indexCount, bool opaqueTexture) {
  if (!recordingList || renderer != recordingRenderer) {
    SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount);
    return;
  }
  if (vertexCount <= 0 || indexCount <= 0) return;
  DrawList& list = *recordingList;
  // The blend mode and clip are read now because the caller may change them before the list is
  // drawn.
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(renderer, &blend);
  const Clip clip = currentClip(renderer);
  Command command;
  command.texture = texture;
  command.stamp = stampOf(texture);
  // Offsets instead of pointers, as the vectors may move their contents when they grow.
  command.firstVertex = static_cast<std::uint32_t>(list.vertices_.size());
  command.vertexCount = static_cast<std::uint32_t>(vertexCount);
  command.firstIndex = static_cast<std::uint32_t>(list.indices_.size());
  command.indexCount = static_cast<std::uint32_t>(indexCount);
  command.clipped = clip.on;
  command.clip = clip.rect;
  command.blend = blend;
  command.sameUnderAnyClip = texelForTexel(texture, vertices, vertexCount, indexCount);
  command.copiesTexels = texture && opaqueTexture && replacesWhatIsUnder(texture) && allWhite(vertices, vertexCount);
  // Tinted vertices may still cover, since a coloured opaque pixel hides what is below just as
  // well; copiesTexels above also needs them white.
  bool covers = texture && opaqueTexture && replacesWhatIsUnder(texture) &&
                opaqueRectOver(vertices, vertexCount, indexCount, list.canvas_);
  // add() may drop the command. Its vertices and indices are stored only if it was kept, so that
  // the offsets of the next command still match.
  const size_t kept = list.commands_.size();
  list.add(command, boundsOf(vertices, vertexCount), covers);
  if (list.commands_.size() == kept) return;
  list.vertices_.insert(list.vertices_.end(), vertices, vertices + vertexCount);
  // The indices stay relative to the command's own first vertex, because draw() hands SDL a
  // pointer to that vertex.
  list.indices_.insert(list.indices_.end(), indices, indices + indexCount);
}

void DrawList::copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target) {
  if (!recordingList || renderer != recordingRenderer) {
    SDL_RenderCopy(renderer, texture, &source, &target);
    return;
  }
  const Clip clip = currentClip(renderer);
  Command command;
  command.texture = texture;
  command.stamp = stampOf(texture);
  command.kind = Kind::Copy;
  command.source = source;
  command.target = target;
  // An unscaled copy maps texel to pixel wherever the clip begins; a scaled one does not.
  command.sameUnderAnyClip = source.w == target.w && source.h == target.h;
  command.clipped = clip.on;
  command.clip = clip.rect;
  recordingList->add(command, target, false);
}

bool DrawList::blits(SDL_Renderer* renderer) { return argbWindowPixels(renderer) != nullptr; }

void DrawList::blit(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Surface& pixels, bool opaque,
                    const Affine2& unitToWindow, SDL_Color tint) {
  const Clip clip = currentClip(renderer);
  if (!recordingList || renderer != recordingRenderer) {
    blitNow(renderer, pixels, opaque, unitToWindow, tint, clip);
    return;
  }
  Command command;
  command.texture = texture;
  command.stamp = stampOf(texture);
  command.kind = Kind::Blit;
  // Only the address is kept, so the surface must outlive every draw and comparison of this list.
  command.pixels = &pixels;
  command.opaquePixels = opaque;
  command.unitToWindow = unitToWindow;
  command.tint = tint;
  command.sameUnderAnyClip = true;  // see blitAffine
  command.clipped = clip.on;
  command.clip = clip.rect;
  recordingList->add(command, blitReach(unitToWindow), false);
}

void DrawList::add(Command command, SDL_Rect bounds, bool coversOpaquely) {
  const SDL_Rect& clip = command.clip;
  // Off the clip (or of no size): it would not change a pixel.
  if (bounds.w <= 0 || bounds.h <= 0) return;
  command.touched = bounds;
  if (command.clipped && SDL_IntersectRect(&bounds, &clip, &command.touched) == SDL_FALSE) return;
  // The size before the push is the index this command will get, and a later cover replaces an
  // earlier one. A clip that leaves out part of the canvas disqualifies it, as earlier drawing
  // would still show there.
  if (coversOpaquely && (!command.clipped || contains(clip, canvas_))) lastCover_ = commands_.size();
  commands_.push_back(command);
}

bool DrawList::Command::sameAs(const Command& other) const {
  // Offsets into the vertex arrays are left out on purpose: the same triangles may lie elsewhere
  // in the other list. The counts are compared here so that sameVertices() can compare blocks of
  // equal length.
  return texture == other.texture && stamp == other.stamp && kind == other.kind && blend == other.blend &&
         Clip{clipped, clip} == Clip{other.clipped, other.clip} &&
         (kind != Kind::Copy || (sameRect(source, other.source) && sameRect(target, other.target))) &&
         (kind != Kind::Blit || (pixels == other.pixels && opaquePixels == other.opaquePixels &&
                                 sameBytes(unitToWindow, other.unitToWindow) && sameBytes(tint, other.tint))) &&
         vertexCount == other.vertexCount && indexCount == other.indexCount;
}

bool DrawList::sameVertices(const Command& mine, const DrawList& other, const Command& theirs) const {
  if (mine.kind != Kind::Geometry) return true;
  // Both blocks hold at least one element, since geometry() records nothing without vertices and
  // indices.
  return std::memcmp(&vertices_[mine.firstVertex], &other.vertices_[theirs.firstVertex],
                     mine.vertexCount * sizeof(SDL_Vertex)) == 0 &&
         std::memcmp(&indices_[mine.firstIndex], &other.indices_[theirs.firstIndex], mine.indexCount * sizeof(int)) == 0;
}

size_t DrawList::sameRun(size_t from, const DrawList& other, size_t otherFrom) const {
  size_t same = 0;
  while (from + same < commands_.size() && otherFrom + same < other.commands_.size()) {
    // Stops at the first difference, even if later commands match again: lists that differ only at
    // their sixth command give 5 when compared from the start.
    if (!sameCommand(from + same, other, otherFrom + same)) break;
    ++same;
  }
  return same;
}

void DrawList::keepWhole(size_t from, size_t to, DamageRegion& damage) const {
  for (bool grown = true; grown;) {
    grown = false;
    for (size_t i = from; i < std::min(to, commands_.size()) && !grown; ++i) {
      const Command& command = commands_[i];
      if (command.sameUnderAnyClip) continue;
      for (const SDL_Rect& rect : damage.rects()) {
        if (SDL_HasIntersection(&rect, &command.touched) == SDL_FALSE || contains(rect, command.touched)) continue;
        // A command touching x 0 to 100 that a damaged rectangle from 50 to 150 cuts makes that
        // rectangle 0 to 150. add() may erase and merge rectangles, so the loop over them must end
        // here, and the larger one may now cut a command already passed, so the search restarts.
        // It comes to an end because a command once held whole stays so.
        damage.add(command.touched);
        grown = true;
        break;
      }
    }
  }
}

SDL_Rect DrawList::reach(size_t from, size_t to, const SDL_Rect& window) const {
  SDL_Rect reached{0, 0, 0, 0};
  for (size_t i = from; i < std::min(to, commands_.size()); ++i) {
    SDL_Rect touched{};
    if (SDL_IntersectRect(&commands_[i].touched, &window, &touched) == SDL_FALSE) continue;
    // A width of 0 means nothing was found yet; an intersection that SDL reports is never empty.
    // If no command reaches the window, the empty rectangle is returned.
    if (reached.w == 0) {
      reached = touched;
    } else {
      const SDL_Rect before = reached;
      SDL_UnionRect(&before, &touched, &reached);
    }
  }
  return reached;
}

void DrawList::draw(SDL_Renderer* renderer, size_t from, size_t to) const { draw(renderer, from, to, std::nullopt); }

void DrawList::draw(SDL_Renderer* renderer, size_t from, size_t to, const SDL_Rect& within) const {
  // The explicit optional picks the private overload; passing `within` itself would call this
  // function again without end.
  draw(renderer, from, to, std::optional<SDL_Rect>(within));
}

void DrawList::draw(SDL_Renderer* renderer, size_t from, size_t to, const std::optional<SDL_Rect>& within) const {
  if (from >= to) return;
  const Clip before = currentClip(renderer);
  SDL_BlendMode blendBefore = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(renderer, &blendBefore);
  // `clip` and `blend` follow what the renderer is set to now, so that SDL is called only when a
  // command needs something else.
  Clip clip = before;
  SDL_BlendMode blend = blendBefore;
  for (size_t i = from; i < std::min(to, commands_.size()); ++i) {
    const Command& command = commands_[i];
    Clip wanted{command.clipped, command.clip};
    if (within) {
      // Its own clip within the area, or nothing to draw.
      if (SDL_HasIntersection(&command.touched, &*within) == SDL_FALSE) continue;
      SDL_Rect limit = *within;
      // A command clipped to x 0 to 200 and drawn within 100 to 300 gets the clip 100 to 200.
      if (command.clipped && SDL_IntersectRect(&command.clip, &*within, &limit) == SDL_FALSE) continue;
      wanted = {true, limit};
    }
    if (command.kind == Kind::Blit) {
      // The clip goes along as an argument and the renderer's own is not touched, so `clip` stays
      // true for the next command.
      blitNow(renderer, *command.pixels, command.opaquePixels, command.unitToWindow, command.tint, wanted);
      continue;
    }
    if (!(wanted == clip)) {
      clip = wanted;
      setClip(renderer, clip);
    }
    if (command.kind == Kind::Copy) {
      // Copies blend by the texture's own mode, so the draw blend mode is left alone.
      SDL_RenderCopy(renderer, command.texture, &command.source, &command.target);
      continue;
    }
    if (command.blend != blend) {
      blend = command.blend;
      SDL_SetRenderDrawBlendMode(renderer, blend);
    }
    // Blending an opaque texel leaves it as it is: SDL copies such a texture far faster unblended.
    SDL_BlendMode textureBlend = SDL_BLENDMODE_NONE;
    // The texture's present mode is read back so that it can be restored; one that is already
    // unblended needs neither the switch nor the flush.
    const bool unblended = command.copiesTexels && SDL_GetTextureBlendMode(command.texture, &textureBlend) == 0 &&
                           textureBlend != SDL_BLENDMODE_NONE;
    if (unblended) SDL_SetTextureBlendMode(command.texture, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer, command.texture, &vertices_[command.firstVertex], static_cast<int>(command.vertexCount),
                       &indices_[command.firstIndex], static_cast<int>(command.indexCount));
    if (unblended) {
      SDL_RenderFlush(renderer);  // drawn while the texture is unblended
      SDL_SetTextureBlendMode(command.texture, textureBlend);
    }
  }
  // `clip` and `blend` still hold the last values set, so this undoes only what the loop changed.
  if (!(clip == before)) setClip(renderer, before);
  if (blend != blendBefore) SDL_SetRenderDrawBlendMode(renderer, blendBefore);
}

}  // namespace engine
