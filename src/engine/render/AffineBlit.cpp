#include "engine/render/AffineBlit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/render/PixelRows.h"
#include "engine/render/TexelBlend.h"
#include "engine/render/TexelHull.h"

namespace engine {
namespace {

using texel_blend::Blend;
using texel_blend::divide255;
using texel_blend::Tinting;
using texel_blend::withTinting;

// The range of pixel centres x + 0.5 (x whole) on one row where start + (x + 0.5) * step stays
// within [0, limit): [first, last).
void narrow(double start, double step, double limit, int& first, int& last) {
  if (step == 0) {
    if (start < 0 || start >= limit) last = first;
    return;
  }
  double enter = (0 - start) / step - 0.5, leave = (limit - start) / step - 0.5;
  if (step < 0) std::swap(enter, leave);
  // A pixel or so more on each side: the exact test on texels trims the run afterwards.
  first = std::max(first, static_cast<int>(std::max(std::floor(enter), -1e9)));
  last = std::min(last, static_cast<int>(std::min(std::ceil(leave) + 1, 1e9)));
}

// A raster's outline (see TexelHull.h) along the rows of a placement: each row's pixels
// [first, last) whose texels lie at (uRow, vRow) + (x + 0.5) * (uPerX, vPerX) are narrowed to
// those that may fall inside it, a pixel more on each side of each of its sides.
class HullRows {
 public:
  HullRows(const TexelHull& hull, double uPerX, double vPerX) {
    for (int side = 0; side < TexelHull::kSides; ++side) {
      Side& mine = sides_[static_cast<size_t>(side)];
      mine.normal = TexelHull::normal(side);
      mine.limit = hull.limit(side);
      const double slope = mine.normal.u * uPerX + mine.normal.v * vPerX;
      // A row (nearly) along a side is all inside it or all outside.
      mine.along = slope > 1e-9 ? Along::Forwards : slope < -1e-9 ? Along::Backwards : Along::Not;
      mine.perPixel = mine.along == Along::Not ? 0 : -1 / slope;
    }
  }

  // Leaves last <= first when the row misses the outline.
  void narrow(double uRow, double vRow, int& first, int& last) const {
    for (const Side& side : sides_) {
      const double outside = side.normal.u * uRow + side.normal.v * vRow - side.limit;
      if (side.along == Along::Not) {
        if (outside > 0) last = first;
        continue;
      }
      // The column where the row crosses the side; truncation is within a pixel of rounding
      // either way, which the pixel to spare covers.
      const int edge = static_cast<int>(std::clamp(outside * side.perPixel - 0.5, -1e9, 1e9));
      if (side.along == Along::Forwards) {
        last = std::min(last, edge + 2);
      } else {
        first = std::max(first, edge - 1);
      }
    }
  }

 private:
  // Which way a row runs across a side: leaving the outline through it, entering it, or along it.
  enum class Along { Forwards, Backwards, Not };
  struct Side {
    TexelHull::Point normal;
    double limit = 0;
    Along along = Along::Not;
    double perPixel = 0;  // columns per texel outside the side, backwards
  };
  std::array<Side, TexelHull::kSides> sides_;
};

constexpr std::int64_t kOneTexel = 1 << 16;
constexpr std::uint32_t kOpaqueTexel = 0xff000000u;  // a texel at or above this has alpha 255

// The pixels [first, last) of one row that fall on the raster, and the texel of the first (u, v
// in 16.16 fixed point).
struct Run {
  int row, first, last;
  std::int64_t u, v;
};

// A raster placed on a target by a map: the texel steps from one pixel of a row to the next,
// and each row's runs of pixels on the raster within the clip, in order of rows.
struct Placement {
  const std::uint32_t* texels = nullptr;
  std::ptrdiff_t pitch = 0;  // in texels
  std::int64_t du = 0, dv = 0;
  int firstColumn = 0, lastColumn = 0;
  std::vector<Run>* runs = nullptr;

  const std::uint32_t& texelAt(std::int64_t u, std::int64_t v) const { return texels[(v >> 16) * pitch + (u >> 16)]; }
};

// Places `source` on `target`; false when it covers no pixel of the clip. The runs leave out
// each row's stretch of `skip`, where there is one.
bool place(const SDL_Surface& source, const SDL_Surface& target, const Affine2& unitToPixels, const SDL_Rect& clip,
           const RowStretch* skip, const TexelHull* hull, const RowSpans* within, Placement& placed) {
  const int width = source.w, height = source.h;
  if (width <= 0 || height <= 0) return false;
  // Pixels to texels: the inverse of the unit map, then the unit square onto the raster, y flipped.
  for (float entry : {unitToPixels.a, unitToPixels.b, unitToPixels.c, unitToPixels.d, unitToPixels.tx, unitToPixels.ty})
    if (!std::isfinite(entry)) return false;
  const double a = unitToPixels.a, b = unitToPixels.b, c = unitToPixels.c, d = unitToPixels.d;
  const double determinant = a * d - b * c;
  if (!(std::abs(determinant) > 1e-12)) return false;
  const double ia = d / determinant, ib = -b / determinant, ic = -c / determinant, id = a / determinant;
  const double itx = -(ia * unitToPixels.tx + ic * unitToPixels.ty);
  const double ity = -(ib * unitToPixels.tx + id * unitToPixels.ty);
  // texel u = (local x + 0.5) * width, v = (0.5 - local y) * height
  const double uPerX = ia * width, uPerY = ic * width, uAt0 = (itx + 0.5) * width;
  const double vPerX = -ib * height, vPerY = -id * height, vAt0 = (0.5 - ity) * height;
  // A raster squeezed below a millionth of a pixel per texel shows nothing, and its steps would
  // not fit the fixed-point numbers below.
  constexpr double kMaxTexelsPerPixel = 1 << 20;
  if (std::abs(uPerX) > kMaxTexelsPerPixel || std::abs(vPerX) > kMaxTexelsPerPixel) return false;
  if (hull && hull->empty()) return false;
  const SDL_Rect hullReach = hull ? hull->reach(unitToPixels, width, height) : SDL_Rect{};
  const std::optional<HullRows> hullRows =
      hull ? std::optional<HullRows>(std::in_place, *hull, uPerX, vPerX) : std::nullopt;

  // Rows and columns the quad can reach, inside the clip and the target; its texels that show
  // reach no further than their outline's bounds.
  const SDL_Rect reach = blitReach(unitToPixels);
  SDL_Rect shown = reach;
  if (hull && SDL_IntersectRect(&reach, &hullReach, &shown) == SDL_FALSE) return false;
  const int firstRow = std::max({clip.y, 0, shown.y});
  const int lastRow = std::min({clip.y + clip.h, target.h, shown.y + shown.h});
  const int firstColumn = std::max({clip.x, 0, shown.x});
  const int lastColumn = std::min({clip.x + clip.w, target.w, shown.x + shown.w});
  if (firstRow >= lastRow || firstColumn >= lastColumn) return false;

  constexpr double kFixed = kOneTexel;
  auto inside = [&](std::int64_t u, std::int64_t v) {
    return (u >> 16) >= 0 && (u >> 16) < width && (v >> 16) >= 0 && (v >> 16) < height;
  };
  thread_local std::vector<Run> runs;
  runs.clear();
  const std::int64_t du = std::llround(uPerX * kFixed), dv = std::llround(vPerX * kFixed);
  // The pixels [first, last) of a row (u, v the texel of first), within the stretches of
  // `within` where it is given.
  auto keep = [&](int row, int first, int last, std::int64_t u, std::int64_t v) {
    if (first >= last) return;
    if (!within) {
      runs.push_back({row, first, last, u, v});
      return;
    }
    const size_t index = static_cast<size_t>(row - clip.y);
    for (size_t each = within->starts[index]; each < within->starts[index + 1]; ++each) {
      const RowStretch& stretch = within->stretches[each];
      const int start = std::max(first, stretch.first), end = std::min(last, stretch.last);
      if (start < end) runs.push_back({row, start, end, u + du * (start - first), v + dv * (start - first)});
    }
  };
  // An upright raster's u does not change from row to row (v does not along one): each row
  // finds the same stretch of u as the first, which is worked out once.
  const bool upright = uPerY == 0 && vPerX == 0;
  struct UprightRun {
    bool found = false;
    int rough = 0, first = 0, last = 0;  // rough: where the narrowed row begins, before trimming
    std::int64_t u = 0;
  } uprightRun;
  auto insideAcross = [&](std::int64_t u) { return (u >> 16) >= 0 && (u >> 16) < width; };
  for (int row = firstRow; row < lastRow; ++row) {
    const double y = row + 0.5;
    const double uRow = uAt0 + uPerY * y, vRow = vAt0 + vPerY * y;
    // The row's run on the raster within the target, found as if there were no clip and then
    // cut to it: the texel a pixel takes does not depend on the clip, so a part of a frame drawn
    // again under a clip of its own is the same picture as before.
    int first = std::max(0, reach.x), last = std::min(target.w, reach.x + reach.w);
    std::int64_t u = 0, v = 0;
    if (upright) {
      // The same steps as below, u's once for all rows.
      if (!uprightRun.found) {
        uprightRun.found = true;
        int roughLast = last;
        narrow(uRow, uPerX, width, first, roughLast);
        uprightRun.rough = first;
        std::int64_t across = std::llround((uRow + uPerX * (first + 0.5)) * kFixed);
        while (first < roughLast && !insideAcross(across)) {
          ++first;
          across += du;
        }
        while (first < roughLast && !insideAcross(across + du * (roughLast - 1 - first))) --roughLast;
        uprightRun.first = first;
        uprightRun.last = roughLast;
        uprightRun.u = across;
      }
      if (vRow < 0 || vRow >= height) continue;
      v = std::llround((vRow + vPerX * (uprightRun.rough + 0.5)) * kFixed);
      if ((v >> 16) < 0 || (v >> 16) >= height) continue;
      first = uprightRun.first;
      last = uprightRun.last;
      u = uprightRun.u;
      if (first >= last) continue;
    } else {
      narrow(uRow, uPerX, width, first, last);
      narrow(vRow, vPerX, height, first, last);
      if (first >= last) continue;
      u = std::llround((uRow + uPerX * (first + 0.5)) * kFixed);
      v = std::llround((vRow + vPerX * (first + 0.5)) * kFixed);
      // The pixels of a row that fall on the raster are one run: trim the ends found roughly
      // above, so that the loops below need no bounds test.
      while (first < last && !inside(u, v)) {
        ++first;
        u += du;
        v += dv;
      }
      while (first < last && !inside(u + du * (last - 1 - first), v + dv * (last - 1 - first))) --last;
    }
    // The pixels outside the outline show clear texels: left out as the clip's are, so that
    // the others keep their texels.
    if (hullRows) {
      int shownFirst = first, shownLast = last;
      hullRows->narrow(uRow, vRow, shownFirst, shownLast);
      if (shownFirst >= shownLast) continue;
      u += du * (shownFirst - first);
      v += dv * (shownFirst - first);
      first = shownFirst;
      last = shownLast;
    }
    if (first < firstColumn) {
      u += du * (firstColumn - first);
      v += dv * (firstColumn - first);
      first = firstColumn;
    }
    last = std::min(last, lastColumn);
    const RowStretch skipped = skip ? skip[row - clip.y] : RowStretch{};
    if (skipped.first >= skipped.last || skipped.last <= first || skipped.first >= last) {
      keep(row, first, last, u, v);
      continue;
    }
    keep(row, first, skipped.first, u, v);
    const int after = std::max(first, skipped.last);
    keep(row, after, last, u + du * (after - first), v + dv * (after - first));
  }
  if (runs.empty()) return false;
  placed = {static_cast<const std::uint32_t*>(source.pixels), source.pitch / 4, du, dv, firstColumn, lastColumn, &runs};
  return true;
}

// Calls `draw(index, first, last, u, v)` for the pixels [first, last) of each run (u, v the
// texel of first) in strips of columns, so that the texels a strip reads stay in the cache from
// one row to the next instead of a whole row's worth of raster lines (and pages) passing
// through it.
template <class Draw>
void inStrips(const Placement& placed, Draw draw) {
  constexpr int kStripColumns = 64;
  constexpr size_t kRunsAhead = 12;
  constexpr int kColumnsPerLine = 2;
  const std::vector<Run>& runs = *placed.runs;
  const std::int64_t du = placed.du, dv = placed.dv;
  for (int strip = placed.firstColumn; strip < placed.lastColumn; strip += kStripColumns) {
    for (size_t index = 0; index < runs.size(); ++index) {
      const Run& run = runs[index];
      const int first = std::max(run.first, strip), last = std::min(run.last, strip + kStripColumns);
      if (first >= last) continue;
      // A turned raster's texels come down its rows aslant, which the processor does not
      // foresee: the lines a run a few rows on will read are asked for now.
      if (index + kRunsAhead < runs.size()) {
        const Run& ahead = runs[index + kRunsAhead];
        const int aheadFirst = std::max(ahead.first, strip), aheadLast = std::min(ahead.last, strip + kStripColumns);
        for (int column = aheadFirst; column < aheadLast; column += kColumnsPerLine)
          __builtin_prefetch(
              &placed.texelAt(ahead.u + du * (column - ahead.first), ahead.v + dv * (column - ahead.first)));
      }
      draw(index, first, last, run.u + du * (first - run.first), run.v + dv * (first - run.first));
    }
  }
}

}  // namespace

void blitAffine(const SDL_Surface& source, bool opaque, SDL_Surface& target, const Affine2& unitToPixels,
                SDL_Color tint, const SDL_Rect& clip, const RowStretch* skip, const TexelHull* hull,
                const RowSpans* within) {
  Placement placed;
  if (tint.a == 0 || !place(source, target, unitToPixels, clip, skip, hull, within, placed)) return;
  const Blend blend(tint);
  const bool copies = opaque && blend.tinting() == Tinting::None;
  const std::vector<Run>& runs = *placed.runs;
  const std::int64_t du = placed.du, dv = placed.dv;

  if (dv == 0) {
    for (const Run& run : runs) {
      // An upright sprite reads one row of its raster for the whole row of pixels.
      std::uint32_t* out = rowOf(target, run.row);
      const std::uint32_t* texelRow = &placed.texelAt(0, run.v);
      std::int64_t u = run.u;
      if (copies && du == kOneTexel) {
        std::memcpy(out + run.first, texelRow + (u >> 16),
                    static_cast<size_t>(run.last - run.first) * sizeof(std::uint32_t));
        continue;
      }
      withTinting(blend, [&]<Tinting How>() {
        int column = run.first;
        const int last = run.last;
        for (; column + 4 <= last; column += 4, u += 4 * du) {
          const std::uint32_t four[4] = {texelRow[u >> 16], texelRow[(u + du) >> 16], texelRow[(u + 2 * du) >> 16],
                                         texelRow[(u + 3 * du) >> 16]};
          blend.fourOnto<How>(out + column, four);
        }
        for (; column < last; ++column, u += du) blend.onto<How>(out[column], texelRow[u >> 16]);
      });
    }
    return;
  }
  withTinting(blend, [&]<Tinting How>() {
    inStrips(placed, [&](size_t index, int first, int last, std::int64_t u, std::int64_t v) {
      std::uint32_t* out = rowOf(target, runs[index].row);
      int column = first;
      for (; column + 4 <= last; column += 4, u += 4 * du, v += 4 * dv) {
        const std::uint32_t four[4] = {placed.texelAt(u, v), placed.texelAt(u + du, v + dv),
                                       placed.texelAt(u + 2 * du, v + 2 * dv), placed.texelAt(u + 3 * du, v + 3 * dv)};
        blend.fourOnto<How>(out + column, four);
      }
      for (; column < last; ++column, u += du, v += dv) blend.onto<How>(out[column], placed.texelAt(u, v));
    });
  });
}

void blitOpaqueStretches(const SDL_Surface& source, SDL_Surface& target, const Affine2& unitToPixels,
                         const SDL_Rect& clip, std::vector<RowStretch>& stretches, const TexelHull* hull) {
  stretches.assign(static_cast<size_t>(std::max(clip.h, 0)), RowStretch{});
  Placement placed;
  if (!place(source, target, unitToPixels, clip, nullptr, hull, nullptr, placed)) return;
  const std::vector<Run>& runs = *placed.runs;
  const std::int64_t du = placed.du, dv = placed.dv;
  // Strip by strip, each row's stretch is looked for, then drawn until a texel lets light through
  // (first = last = -1: not found yet; last = -1: still going).
  for (const Run& run : runs) stretches[static_cast<size_t>(run.row - clip.y)] = {-1, -1};
  inStrips(placed, [&](size_t index, int first, int last, std::int64_t u, std::int64_t v) {
    const Run& run = runs[index];
    RowStretch& stretch = stretches[static_cast<size_t>(run.row - clip.y)];
    if (stretch.first >= 0 && stretch.last >= 0) return;
    int column = first;
    if (stretch.first < 0) {
      while (column < last && placed.texelAt(u, v) < kOpaqueTexel) {
        ++column;
        u += du;
        v += dv;
      }
      if (column == last) return;
      stretch.first = column;
    }
    std::uint32_t* out = rowOf(target, run.row);
    for (; column + 4 <= last; column += 4, u += 4 * du, v += 4 * dv) {
      const std::uint32_t four[4] = {placed.texelAt(u, v), placed.texelAt(u + du, v + dv),
                                     placed.texelAt(u + 2 * du, v + 2 * dv), placed.texelAt(u + 3 * du, v + 3 * dv)};
      if ((four[0] & four[1] & four[2] & four[3]) < kOpaqueTexel) break;
      std::memcpy(out + column, four, sizeof four);
    }
    for (; column < last; ++column, u += du, v += dv) {
      const std::uint32_t texel = placed.texelAt(u, v);
      if (texel < kOpaqueTexel) {
        stretch.last = column;
        return;
      }
      out[column] = texel;
    }
  });
  for (const Run& run : runs) {
    RowStretch& stretch = stretches[static_cast<size_t>(run.row - clip.y)];
    if (stretch.first < 0) {
      stretch = {};
    } else if (stretch.last < 0) {
      stretch.last = run.last;
    }
  }
}

SDL_Rect blitReach(const Affine2& unitToPixels) {
  const Vec2 corners[4] = {unitToPixels.apply({-0.5f, -0.5f}), unitToPixels.apply({0.5f, -0.5f}),
                           unitToPixels.apply({0.5f, 0.5f}), unitToPixels.apply({-0.5f, 0.5f})};
  float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
  for (const Vec2& corner : corners) {
    left = std::min(left, corner.x);
    right = std::max(right, corner.x);
    top = std::min(top, corner.y);
    bottom = std::max(bottom, corner.y);
  }
  return wholePixelsAround(left, top, right, bottom);
}

bool premultiply(SDL_Surface& surface) {
  bool opaque = true;
  for (int row = 0; row < surface.h; ++row) {
    std::uint32_t* pixel = rowOf(surface, row);
    for (int column = 0; column < surface.w; ++column, ++pixel) {
      const std::uint32_t alpha = *pixel >> 24;
      if (alpha == 255) continue;
      opaque = false;
      *pixel = alpha << 24 | divide255(((*pixel >> 16) & 0xff) * alpha) << 16 |
               divide255(((*pixel >> 8) & 0xff) * alpha) << 8 | divide255((*pixel & 0xff) * alpha);
    }
  }
  return opaque;
}

bool everyPixelOpaque(const SDL_Surface& surface) {
  for (int row = 0; row < surface.h; ++row) {
    const std::uint32_t* pixel = rowOf(surface, row);
    for (int column = 0; column < surface.w; ++column, ++pixel)
      if (*pixel >> 24 != 255) return false;
  }
  return true;
}

float opaqueShare(const SDL_Surface& surface) {
  if (surface.w <= 0 || surface.h <= 0) return 0;
  std::int64_t opaque = 0;
  for (int row = 0; row < surface.h; ++row) {
    const std::uint32_t* pixel = rowOf(surface, row);
    for (int column = 0; column < surface.w; ++column) opaque += pixel[column] >= kOpaqueTexel;
  }
  return static_cast<float>(static_cast<double>(opaque) / (static_cast<double>(surface.w) * surface.h));
}

}  // namespace engine
