#include "engine/render/WorldPainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

#include "engine/render/AffineBlit.h"
#include "engine/render/PixelRows.h"
#include "engine/render/WindowPixels.h"
#include "engine/render/WorldCamera.h"

namespace engine {
namespace {

// Room for a busy frame from the first one on, so drawing does not allocate as the game warms up.
constexpr size_t kReservedQuads = 1024;
// More threads than this share the same memory bus for little more speed.
constexpr unsigned kMaxBands = 4;

int bandCount() { return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, kMaxBands)); }

Uint8 channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

bool sameBytes(const Affine2& a, const Affine2& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool sameColour(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Below this many pixels (about half a 1080 x 1920 canvas) an area is drawn on the calling
// thread alone. Threads drawing at once wait on memory for each other: the bands cost more CPU
// than one thread does (a play frame's changes about a quarter more), and are worth it only
// where they keep a large frame's time short.
constexpr std::int64_t kPixelsWorthBands = 1 << 20;

// A quad whose opaque texels hide fewer pixels than this of an area is drawn in turn with the
// others, and one with fewer opaque texels than this share is not looked at: finding its opaque
// stretches reads its texels once more.
constexpr double kPixelsWorthCovering = 128 * 128;
constexpr float kShareWorthCovering = 0.5f;

bool plain(const SDL_Color& tint) { return tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255; }

}  // namespace

bool WorldPicture::Quad::sameAs(const Quad& other) const {
  return pixels == other.pixels && stamp == other.stamp && opaque == other.opaque &&
         sameBytes(unitToWindow, other.unitToWindow) && sameColour(tint, other.tint) && sameRect(reach, other.reach);
}

bool WorldPicture::sameBackground(const WorldPicture& other) const {
  return sameRect(clip, other.clip) && paintsBackground == other.paintsBackground &&
         (!paintsBackground || sameColour(background, other.background));
}

WorldPainter::WorldPainter(SDL_Renderer* renderer, SpriteLibrary& sprites, WorldDrawing drawing)
    : renderer_(renderer),
      sprites_(&sprites),
      drawing_(drawing),
      bands_(drawing == WorldDrawing::Fastest && sprites.keepsPixels() ? bandCount() : 1) {
  vertices_.reserve(kReservedQuads * 4);
  indices_.reserve(kReservedQuads * 6);
  if (sprites.keepsPixels()) picture_.quads.reserve(kReservedQuads);
}

SDL_Surface* WorldPainter::directTarget() const {
  if (drawing_ != WorldDrawing::Fastest || !sprites_->keepsPixels()) return nullptr;
  return argbWindowPixels(renderer_);
}

void WorldPainter::begin(const CanvasViewport& viewport, const SDL_Rect& clip, Colour background, Vec2 viewCentre) {
  Affine2 canvasToWindow{viewport.scale, 0, 0, viewport.scale, viewport.left, viewport.top};
  Affine2 fromView{1, 0, 0, 1, -viewCentre.x, -viewCentre.y};
  worldToWindow_ = canvasToWindow * WorldCamera::worldToCanvas() * fromView;
  canvas_ = {viewport.left, viewport.top, CanvasViewport::kCanvasWidth * viewport.scale,
             CanvasViewport::kCanvasHeight * viewport.scale};
  clip_ = clip;
  vertices_.clear();
  batchTexture_ = nullptr;
  picture_.clip = clip;
  picture_.background = {channel(background.r), channel(background.g), channel(background.b), 255};
  picture_.quads.clear();
  direct_ = directTarget();
  if (direct_) {
    picture_.paintsBackground = true;  // unless the first quad hides it
    locked_ = SDL_MUSTLOCK(direct_) && SDL_LockSurface(direct_) == 0;
    if (SDL_MUSTLOCK(direct_) && !locked_) direct_ = nullptr;
  }
  if (direct_) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, picture_.background.r, picture_.background.g, picture_.background.b, 255);
  SDL_RenderFillRect(renderer_, &clip_);
}

bool WorldPainter::hidesCanvas(const SpriteRaster& raster, const Affine2& unitToWindow, SDL_Color tint) const {
  bool opaque = raster.opaque && plain(tint);
  bool upright = unitToWindow.b == 0 && unitToWindow.c == 0;
  Vec2 from = unitToWindow.apply({-0.5f, 0.5f}), to = unitToWindow.apply({0.5f, -0.5f});
  return opaque && upright && std::min(from.x, to.x) <= static_cast<float>(clip_.x) &&
         std::max(from.x, to.x) >= static_cast<float>(clip_.x + clip_.w) &&
         std::min(from.y, to.y) <= static_cast<float>(clip_.y) &&
         std::max(from.y, to.y) >= static_cast<float>(clip_.y + clip_.h);
}

std::optional<size_t> WorldPainter::coveringQuad(const SDL_Rect& area) const {
  std::optional<size_t> best;
  double bestHidden = kPixelsWorthCovering;
  // The first quad hides nothing of the picture's unless the background is painted under it.
  for (size_t index = picture_.paintsBackground ? 0 : 1; index < picture_.quads.size(); ++index) {
    const WorldPicture::Quad& quad = picture_.quads[index];
    SDL_Rect under{};
    if (quad.opaqueShare < kShareWorthCovering || !plain(quad.tint) ||
        SDL_IntersectRect(&quad.reach, &area, &under) == SDL_FALSE)
      continue;
    const double hidden = static_cast<double>(under.w) * under.h * quad.opaqueShare;
    if (hidden > bestHidden) {
      best = index;
      bestHidden = hidden;
    }
  }
  return best;
}

void WorldPainter::drawDirect(const SDL_Rect& area) const {
  // The opaque stretches of the quad that hides the most are drawn first, and everything under
  // it leaves them out: on the play field, the turning target's face is not drawn over a copy
  // of the backdrop first.
  const std::optional<size_t> covering = coveringQuad(area);
  thread_local std::vector<RowStretch> hidden;
  if (covering) {
    const WorldPicture::Quad& quad = picture_.quads[*covering];
    blitOpaqueStretches(*quad.pixels, *direct_, quad.unitToWindow, area, hidden, quad.hull);
  }
  const RowStretch* skip = covering ? hidden.data() : nullptr;
  // Where nothing covered the backdrop in the frame before, the window shows it still.
  const RowSpans* backdrop = earlier_ ? &earlierCover(area) : nullptr;
  if (picture_.paintsBackground) {
    const SDL_Color& background = picture_.background;
    const Uint32 fill = SDL_MapRGB(direct_->format, background.r, background.g, background.b);
    const RowStretch whole{area.x, area.x + area.w};
    for (int row = area.y; row < area.y + area.h; ++row) {
      std::uint32_t* pixels = rowOf(*direct_, row);
      const RowStretch covered = skip ? skip[row - area.y] : RowStretch{};
      const size_t index = static_cast<size_t>(row - area.y);
      const RowStretch* from = backdrop ? backdrop->stretches.data() + backdrop->starts[index] : &whole;
      const RowStretch* to = backdrop ? backdrop->stretches.data() + backdrop->starts[index + 1] : &whole + 1;
      for (const RowStretch* stretch = from; stretch != to; ++stretch) {
        const int first = std::clamp(covered.first, stretch->first, stretch->last);
        const int last = std::clamp(covered.last, first, stretch->last);
        std::fill(pixels + stretch->first, pixels + first, fill);
        std::fill(pixels + last, pixels + stretch->last, fill);
      }
    }
  }
  for (size_t index = 0; index < picture_.quads.size(); ++index) {
    const WorldPicture::Quad& quad = picture_.quads[index];
    if (!SDL_HasIntersection(&quad.reach, &area)) continue;
    const bool isBackdrop = index == 0 && !picture_.paintsBackground;
    blitAffine(*quad.pixels, quad.opaque, *direct_, quad.unitToWindow, quad.tint, area,
               covering && index <= *covering ? skip : nullptr, quad.hull, isBackdrop ? backdrop : nullptr);
  }
}

bool WorldPainter::sameBackdrop(const WorldPicture& earlier) const {
  if (!picture_.sameBackground(earlier)) return false;
  if (picture_.paintsBackground) return true;
  return !picture_.quads.empty() && !earlier.quads.empty() && picture_.quads[0].sameAs(earlier.quads[0]);
}

const RowSpans& WorldPainter::earlierCover(const SDL_Rect& area) const {
  thread_local CoverRows cover;
  cover.start(area);
  const WorldPicture& earlier = *earlier_;
  for (size_t index = earlier.paintsBackground ? 0 : 1; index < earlier.quads.size(); ++index) {
    const WorldPicture::Quad& quad = earlier.quads[index];
    if (!SDL_HasIntersection(&quad.reach, &area)) continue;
    cover.addConvex(quad.outline.data(), quad.outlineCorners, quad.reach);
  }
  for (const SDL_Rect& rect : *earlierOverlay_) cover.addRect(rect);
  return cover.finish();
}

void WorldPainter::end() { end({clip_}); }

void WorldPainter::end(const std::vector<SDL_Rect>& areas, const WorldPicture* earlier,
                       const std::vector<SDL_Rect>* earlierOverlay) {
  flushGeometry();
  const bool knowsCover = direct_ && earlier && earlierOverlay && sameBackdrop(*earlier);
  earlier_ = knowsCover ? earlier : nullptr;
  earlierOverlay_ = knowsCover ? earlierOverlay : nullptr;
  if (direct_) {
    // What SDL has queued (the letterbox bars) lands first.
    SDL_RenderFlush(renderer_);
    for (const SDL_Rect& wanted : areas) {
      SDL_Rect area{};
      if (SDL_IntersectRect(&wanted, &clip_, &area) == SDL_FALSE) continue;
      auto rows = [this, &area](int firstRow, int lastRow) {
        drawDirect({area.x, firstRow, area.w, lastRow - firstRow});
      };
      if (static_cast<std::int64_t>(area.w) * area.h < kPixelsWorthBands) {
        rows(area.y, area.y + area.h);
      } else {
        bands_.run(area.y, area.y + area.h, rows);
      }
    }
  }
  earlier_ = nullptr;
  earlierOverlay_ = nullptr;
  if (locked_) SDL_UnlockSurface(direct_);
  locked_ = false;
  direct_ = nullptr;
}

void WorldPainter::outline(const SpriteRaster& raster, WorldPicture::Quad& quad) {
  const Affine2& map = quad.unitToWindow;
  if (raster.hull) {
    const auto corners = raster.hull->cornersIn(map, raster.pixels->w, raster.pixels->h);
    for (size_t corner = 0; corner < corners.size(); ++corner) quad.outline[corner] = {corners[corner].u, corners[corner].v};
    quad.outlineCorners = TexelHull::kSides;
    return;
  }
  const double xs[4] = {-0.5, 0.5, 0.5, -0.5}, ys[4] = {0.5, 0.5, -0.5, -0.5};
  for (size_t corner = 0; corner < 4; ++corner)
    quad.outline[corner] = {map.a * xs[corner] + map.c * ys[corner] + map.tx, map.b * xs[corner] + map.d * ys[corner] + map.ty};
  quad.outlineCorners = 4;
}

Vec2 WorldPainter::pixelSize(const Affine2& unitToWindow) {
  return {unitToWindow.applyVector({1, 0}).length(), unitToWindow.applyVector({0, 1}).length()};
}

bool WorldPainter::onCanvas(const Affine2& unitToWindow) const {
  Vec2 centre = unitToWindow.apply({0, 0});
  Vec2 x = unitToWindow.applyVector({0.5f, 0}), y = unitToWindow.applyVector({0, 0.5f});
  float halfWidth = std::abs(x.x) + std::abs(y.x), halfHeight = std::abs(x.y) + std::abs(y.y);
  // NaN corners fail every comparison, so they are off the canvas too.
  return centre.x + halfWidth > canvas_.x && centre.x - halfWidth < canvas_.x + canvas_.w &&
         centre.y + halfHeight > canvas_.y && centre.y - halfHeight < canvas_.y + canvas_.h;
}

void WorldPainter::quad(const SpriteRaster& raster, const Affine2& unitToWindow, Colour colour) {
  if (!(colour.a > 0)) return;
  const SDL_Color tint{channel(colour.r), channel(colour.g), channel(colour.b), channel(colour.a)};
  if (direct_) {
    if (!raster.pixels) return;  // asked for in another form (see raster)
    SDL_Rect reach = blitReach(unitToWindow), within{};
    // What shows of a raster reaches no further than its outline.
    if (raster.hull) {
      const SDL_Rect outline = raster.hull->reach(unitToWindow, raster.pixels->w, raster.pixels->h), square = reach;
      if (SDL_IntersectRect(&square, &outline, &reach) == SDL_FALSE) return;
    }
    if (SDL_IntersectRect(&reach, &clip_, &within) == SDL_FALSE) return;  // it would change no pixel
    if (picture_.quads.empty()) picture_.paintsBackground = !hidesCanvas(raster, unitToWindow, tint);
    picture_.quads.push_back(
        {raster.pixels, raster.stamp, raster.opaque, raster.opaqueShare, raster.hull, unitToWindow, tint, within, {}, 0});
    outline(raster, picture_.quads.back());
    return;
  }
  if (!raster.texture) return;
  if (raster.texture != batchTexture_) {
    flushGeometry();
    batchTexture_ = raster.texture;
  }
  const Vec2 corners[4] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
  const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    Vec2 at = unitToWindow.apply(corners[i]);
    vertices_.push_back({{at.x, at.y}, tint, uv[i]});
  }
}

void WorldPainter::flushGeometry() {
  if (vertices_.empty()) return;
  size_t quads = vertices_.size() / 4;
  // The index pattern is the same for every batch; it only ever grows.
  for (size_t next = indices_.size() / 6; next < quads; ++next) {
    int first = static_cast<int>(next * 4);
    for (int offset : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + offset);
  }
  SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(quads * 6));
  vertices_.clear();
}

}  // namespace engine
