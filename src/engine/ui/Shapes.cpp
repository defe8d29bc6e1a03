/*
 * Turns rects, polygons and textures into window-pixel shapes for DrawList. fillRoundedRect traces
 * an outline in the context's local space, maps each point to the window and hands the list to
 * fillConvex, which merges coinciding corners, finds the winding and builds a solid inside with a
 * fading rim. drawRaster chooses between the blitter and drawTexture, which emits a plain tinted
 * quad. No state is kept between calls.
 */
#include "engine/ui/Shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"

namespace engine::ui {
namespace {

constexpr float kPi = 3.14159265358979323846f;
// The soft edge straddles the outline: half a pixel in, half a pixel out.
constexpr float kHalfEdge = 0.5f;

Uint8 channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

SDL_Vertex vertex(Vec2 at, SDL_Color colour, Vec2 texture = {}) {
  return {{at.x, at.y}, colour, {texture.x, texture.y}};
}

Vec2 normalised(Vec2 v) {
  float length = v.length();
  return length > 0 ? v * (1.0f / length) : Vec2{};
}

// Corners closer than a hundredth of a pixel are one corner (round corners of radius 0).
std::vector<Vec2> distinct(const std::vector<Vec2>& corners) {
  // Each corner is compared with the last one kept, so a run of tiny steps still adds a corner
  // once it has moved far enough. The outline is a closed loop, so its tail is checked against the
  // first corner too.
  std::vector<Vec2> kept;
  for (Vec2 corner : corners)
    if (kept.empty() || (corner - kept.back()).squaredLength() > 1e-4f) kept.push_back(corner);
  while (kept.size() > 1 && (kept.front() - kept.back()).squaredLength() <= 1e-4f) kept.pop_back();
  return kept;
}

}  // namespace

SDL_Color toSdl(Colour colour) { return {channel(colour.r), channel(colour.g), channel(colour.b), channel(colour.a)}; }

// The sides must not be negative, since std::clamp needs an upper bound of at least 0 here. A 100
// by 40 rect asked for radius 30 gets 20.
float fittedCornerRadius(const Rect& rect, float cornerRadius) {
  return std::isfinite(cornerRadius) ? std::clamp(cornerRadius, 0.0f, std::min(rect.width, rect.height) / 2) : 0;
}

void fillConvex(SDL_Renderer* renderer, const std::vector<Vec2>& windowCorners, Colour colour) {
  std::vector<Vec2> corners = distinct(windowCorners);
  size_t count = corners.size();
  if (count < 3 || colour.a <= 0) return;
  // Shoelace sum: its sign gives the winding, and a size near zero means there is no area to fill.
  // (0,0), (10,0), (10,10), (0,10) gives 200, so outward is 1 and the first edge's normal is
  // (0,-1), up on screen and away from the inside.
  float twiceArea = 0;
  for (size_t i = 0; i < count; ++i) {
    Vec2 a = corners[i], b = corners[(i + 1) % count];
    twiceArea += a.x * b.y - a.y * b.x;
  }
  if (!std::isfinite(twiceArea) || std::abs(twiceArea) < 1e-3f) return;
  float outward = twiceArea > 0 ? 1.0f : -1.0f;

  std::vector<Vec2> edgeNormals(count);
  for (size_t i = 0; i < count; ++i) {
    Vec2 edge = corners[(i + 1) % count] - corners[i];
    edgeNormals[i] = normalised({edge.y * outward, -edge.x * outward});
  }
  SDL_Color solid = toSdl(colour), clear = solid;
  // Only the alpha differs, so the rim fades without shifting towards another colour.
  clear.a = 0;
  Vec2 centre{};
  for (Vec2 corner : corners) centre = centre + corner * (1.0f / static_cast<float>(count));

  // Vertex 0 is the centre; then, per corner, one vertex just inside and one just outside.
  std::vector<SDL_Vertex> vertices{vertex(centre, solid)};
  for (size_t i = 0; i < count; ++i) {
    Vec2 before = edgeNormals[(i + count - 1) % count], after = edgeNormals[i];
    Vec2 bisector = normalised(before + after);
    // Keeps the edge half a pixel from both sides; sharp corners are capped.
    float miter = std::min(2.0f, 1.0f / std::max(0.5f, bisector.x * after.x + bisector.y * after.y));
    // At a right angle the dot product is 0.707, so miter is 1.414 and the offset 0.707 long,
    // which is 0.5 from each side. The cap of 2 limits the offset to one pixel.
    Vec2 offset = bisector * (kHalfEdge * miter);
    vertices.push_back(vertex(corners[i] - offset, solid));
    vertices.push_back(vertex(corners[i] + offset, clear));
  }
  std::vector<int> indices;
  // Three triangles a corner: a slice from the centre and two for the rim. With four corners the
  // last has inner 7 and outer 8, and the modulo joins it back to 1 and 2.
  for (size_t i = 0; i < count; ++i) {
    int inner = static_cast<int>(1 + 2 * i), outer = inner + 1;
    int nextInner = static_cast<int>(1 + 2 * ((i + 1) % count)), nextOuter = nextInner + 1;
    indices.insert(indices.end(), {0, inner, nextInner, inner, outer, nextOuter, inner, nextOuter, nextInner});
  }
  DrawList::geometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void fillRoundedRect(const DrawContext& context, float cornerRadius, Colour colour) {
  const Rect& rect = context.local;
  if (rect.empty()) return;
  float radius = fittedCornerRadius(rect, cornerRadius);
  // Enough steps that each is a few pixels of arc on screen.
  float arcPixels = radius * context.toWindow.scale().x * kPi / 2;
  // Radius 20 at scale 1 is an arc of 31.4 pixels, hence 8 steps. With 0 steps each corner yields
  // a single point.
  int steps = radius > 0 && arcPixels > 0 ? static_cast<int>(std::clamp(std::ceil(arcPixels / 4), 2.0f, 24.0f)) : 0;
  Vec2 centres[4] = {{rect.x + radius, rect.y + radius},
                     {rect.x + rect.width - radius, rect.y + radius},
                     {rect.x + rect.width - radius, rect.y + rect.height - radius},
                     {rect.x + radius, rect.y + rect.height - radius}};
  std::vector<Vec2> outline;
  for (int corner = 0; corner < 4; ++corner) {
    // Top left sweeps from pointing left to pointing up, then on round clockwise on screen.
    float start = kPi + static_cast<float>(corner) * kPi / 2;
    for (int step = 0; step <= steps; ++step) {
      float angle = start + (steps ? static_cast<float>(step) / static_cast<float>(steps) : 0.0f) * kPi / 2;
      Vec2 local = centres[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius;
      // Mapped before fillConvex adds the rim, so the soft edge is measured in window pixels
      // whatever the scale.
      outline.push_back(context.toWindowPoint(local));
    }
  }
  fillConvex(context.renderer, outline, colour);
}

void drawTexture(SDL_Renderer* renderer, SDL_Texture* texture, const Vec2 (&windowCorners)[4], Colour colour,
                 bool opaqueTexture) {
  if (!texture || colour.a <= 0) return;
  for (const Vec2& corner : windowCorners)
    if (!std::isfinite(corner.x) || !std::isfinite(corner.y)) return;
  SDL_Color tint = toSdl(colour);
  SDL_Vertex vertices[4] = {vertex(windowCorners[0], tint, {0, 0}), vertex(windowCorners[1], tint, {1, 0}),
                            vertex(windowCorners[2], tint, {1, 1}), vertex(windowCorners[3], tint, {0, 1})};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  DrawList::geometry(renderer, texture, vertices, 4, kIndices, 6, opaqueTexture);
}

bool blitsRaster(const DrawContext& context) {
  return !context.unturnedAndUnscaled() && DrawList::blits(context.renderer);
}

void drawRaster(const DrawContext& context, SDL_Texture* texture, const SDL_Surface* pixels, bool opaque,
                const Vec2 (&windowCorners)[4], Colour colour) {
  if (!pixels || !blitsRaster(context)) {
    drawTexture(context.renderer, texture, windowCorners, colour, opaque);
    return;
  }
  if (!texture || colour.a <= 0) return;
  // The unit square, local y up: its top left on the first corner, its top right on the second,
  // its bottom left on the last.
  const Vec2 across = windowCorners[1] - windowCorners[0], up = windowCorners[0] - windowCorners[3];
  // Midpoint of the diagonal from top right to bottom left. The third corner is not read on this
  // path, so the four must form a parallelogram: (10,20), (30,20), (30,30), (10,30) gives across
  // (20,0), up (0,-10) and centre (20,25).
  const Vec2 centre = (windowCorners[1] + windowCorners[3]) * 0.5f;
  DrawList::blit(context.renderer, texture, *pixels, opaque, {across.x, across.y, up.x, up.y, centre.x, centre.y},
                 toSdl(colour));
}

}  // namespace engine::ui
