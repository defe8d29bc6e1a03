#include "engine/render/AffineBlit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// x / 255 to within one (rounded or not), without a division.
inline std::uint32_t divide255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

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

// One texel (premultiplied) over one pixel, through the tint.
class Blend {
 public:
  explicit Blend(SDL_Color tint)
      : plain_(tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255),
        alpha_(tint.a),
        red_(divide255(tint.r * alpha_)),
        green_(divide255(tint.g * alpha_)),
        blue_(divide255(tint.b * alpha_)) {}

  bool plain() const { return plain_; }

  // Inlined into the loops over pixels: a call per pixel would cost more than the blend.
  // `Plain` is plain(), known where the loop is chosen, so that the loop holds one of the two blends.
  template <bool Plain>
  [[gnu::always_inline]] void onto(std::uint32_t& pixel, std::uint32_t texel) const {
    const std::uint32_t alpha = texel >> 24;
    if (alpha == 0) return;
    if constexpr (Plain) {
      if (alpha == 255) {
        pixel = texel;
        return;
      }
      // The texel's colour plus what it lets through, red and blue in one go.
      const std::uint32_t keep = 255 - alpha;
      std::uint32_t redBlue = (pixel & 0x00ff00ffu) * keep;
      std::uint32_t green = (pixel & 0x0000ff00u) * keep;
      redBlue = ((redBlue + 0x00800080u + ((redBlue >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
      green = ((green + 0x00008000u + ((green >> 8) & 0x0000ff00u)) >> 8) & 0x0000ff00u;
      pixel = 0xff000000u | ((texel & 0x00ffffffu) + redBlue + green);
      return;
    }
    // Both terms are products of two bytes, so one division by 255 serves the sum.
    const std::uint32_t keep = 255 - divide255(alpha * alpha_);
    const std::uint32_t red = divide255(((texel >> 16) & 0xff) * red_ + ((pixel >> 16) & 0xff) * keep);
    const std::uint32_t green = divide255(((texel >> 8) & 0xff) * green_ + ((pixel >> 8) & 0xff) * keep);
    const std::uint32_t blue = divide255((texel & 0xff) * blue_ + (pixel & 0xff) * keep);
    pixel = 0xff000000u | std::min(255u, red) << 16 | std::min(255u, green) << 8 | std::min(255u, blue);
  }

 private:
  bool plain_;
  std::uint32_t alpha_;
  std::uint32_t red_, green_, blue_;  // the tint's colour times its alpha
};

}  // namespace

void blitAffine(const SDL_Surface& source, bool opaque, SDL_Surface& target, const Affine2& unitToPixels,
                SDL_Color tint, const SDL_Rect& clip) {
  const int width = source.w, height = source.h;
  if (width <= 0 || height <= 0 || tint.a == 0) return;
  // Pixels to texels: the inverse of the unit map, then the unit square onto the raster, y flipped.
  for (float entry : {unitToPixels.a, unitToPixels.b, unitToPixels.c, unitToPixels.d, unitToPixels.tx, unitToPixels.ty})
    if (!std::isfinite(entry)) return;
  const double a = unitToPixels.a, b = unitToPixels.b, c = unitToPixels.c, d = unitToPixels.d;
  const double determinant = a * d - b * c;
  if (!(std::abs(determinant) > 1e-12)) return;
  const double ia = d / determinant, ib = -b / determinant, ic = -c / determinant, id = a / determinant;
  const double itx = -(ia * unitToPixels.tx + ic * unitToPixels.ty);
  const double ity = -(ib * unitToPixels.tx + id * unitToPixels.ty);
  // texel u = (local x + 0.5) * width, v = (0.5 - local y) * height
  const double uPerX = ia * width, uPerY = ic * width, uAt0 = (itx + 0.5) * width;
  const double vPerX = -ib * height, vPerY = -id * height, vAt0 = (0.5 - ity) * height;
  // A raster squeezed below a millionth of a pixel per texel shows nothing, and its steps would
  // not fit the fixed-point numbers below.
  constexpr double kMaxTexelsPerPixel = 1 << 20;
  if (std::abs(uPerX) > kMaxTexelsPerPixel || std::abs(vPerX) > kMaxTexelsPerPixel) return;

  // Rows and columns the quad can reach, inside the clip and the target.
  const SDL_Rect reach = blitReach(unitToPixels);
  const int firstRow = std::max({clip.y, 0, reach.y});
  const int lastRow = std::min({clip.y + clip.h, target.h, reach.y + reach.h});
  const int firstColumn = std::max({clip.x, 0, reach.x});
  const int lastColumn = std::min({clip.x + clip.w, target.w, reach.x + reach.w});
  if (firstRow >= lastRow || firstColumn >= lastColumn) return;

  const Blend blend(tint);
  const bool copies = opaque && blend.plain();
  constexpr std::int64_t kOneTexel = 1 << 16;
  constexpr double kFixed = kOneTexel;
  const std::ptrdiff_t sourcePitch = source.pitch / 4;
  const auto* texels = static_cast<const std::uint32_t*>(source.pixels);
  auto inside = [&](std::int64_t u, std::int64_t v) {
    return (u >> 16) >= 0 && (u >> 16) < width && (v >> 16) >= 0 && (v >> 16) < height;
  };

  // Each row's run of pixels on the raster, found first; a turned raster is then drawn in strips
  // of columns, so that the texels a strip reads stay in the cache from one row to the next
  // instead of a whole row's worth of raster lines (and pages) passing through it.
  struct Run {
    int row, first, last;
    std::int64_t u, v;
  };
  thread_local std::vector<Run> runs;
  runs.clear();
  const std::int64_t du = std::llround(uPerX * kFixed), dv = std::llround(vPerX * kFixed);
  for (int row = firstRow; row < lastRow; ++row) {
    const double y = row + 0.5;
    const double uRow = uAt0 + uPerY * y, vRow = vAt0 + vPerY * y;
    int first = firstColumn, last = lastColumn;
    narrow(uRow, uPerX, width, first, last);
    narrow(vRow, vPerX, height, first, last);
    if (first >= last) continue;
    // Stepped from the row's first pixel of the target, wherever the clip starts: the texel a
    // pixel takes does not depend on the clip, so a part of a frame drawn again under a clip of
    // its own is the same picture as before.
    std::int64_t u = std::llround((uRow + uPerX * 0.5) * kFixed) + du * first;
    std::int64_t v = std::llround((vRow + vPerX * 0.5) * kFixed) + dv * first;
    // The pixels of a row that fall on the raster are one run: trim the ends found roughly
    // above, so that the loops below need no bounds test.
    while (first < last && !inside(u, v)) {
      ++first;
      u += du;
      v += dv;
    }
    while (first < last && !inside(u + du * (last - 1 - first), v + dv * (last - 1 - first))) --last;
    if (first < last) runs.push_back({row, first, last, u, v});
  }
  auto rowOf = [&target](int row) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                            static_cast<std::ptrdiff_t>(row) * target.pitch);
  };

  if (dv == 0) {
    for (const Run& run : runs) {
      // An upright sprite reads one row of its raster for the whole row of pixels.
      std::uint32_t* out = rowOf(run.row);
      const std::uint32_t* texelRow = texels + (run.v >> 16) * sourcePitch;
      std::int64_t u = run.u;
      if (copies && du == kOneTexel) {
        std::memcpy(out + run.first, texelRow + (u >> 16),
                    static_cast<size_t>(run.last - run.first) * sizeof(std::uint32_t));
        continue;
      }
      auto across = [&]<bool Plain>() {
        for (int column = run.first; column < run.last; ++column, u += du)
          blend.onto<Plain>(out[column], texelRow[u >> 16]);
      };
      blend.plain() ? across.operator()<true>() : across.operator()<false>();
    }
    return;
  }
  auto turned = [&]<bool Plain>() {
    constexpr int kStripColumns = 64;
    for (int strip = firstColumn; strip < lastColumn; strip += kStripColumns) {
      for (const Run& run : runs) {
        const int first = std::max(run.first, strip), last = std::min(run.last, strip + kStripColumns);
        if (first >= last) continue;
        std::uint32_t* out = rowOf(run.row);
        std::int64_t u = run.u + du * (first - run.first), v = run.v + dv * (first - run.first);
        for (int column = first; column < last; ++column, u += du, v += dv)
          blend.onto<Plain>(out[column], texels[(v >> 16) * sourcePitch + (u >> 16)]);
      }
    }
  };
  blend.plain() ? turned.operator()<true>() : turned.operator()<false>();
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
  if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) || !std::isfinite(bottom)) return {};
  auto whole = [](float value) {
    constexpr float kFar = 1e8f;  // beyond any window, and still an int
    return static_cast<int>(std::clamp(value, -kFar, kFar));
  };
  const int x = whole(std::floor(left)), y = whole(std::floor(top));
  return {x, y, whole(std::ceil(right)) - x, whole(std::ceil(bottom)) - y};
}

bool premultiply(SDL_Surface& surface) {
  bool opaque = true;
  for (int row = 0; row < surface.h; ++row) {
    auto* pixel = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                                   static_cast<std::ptrdiff_t>(row) * surface.pitch);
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
    const auto* pixel = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                                               static_cast<std::ptrdiff_t>(row) * surface.pitch);
    for (int column = 0; column < surface.w; ++column, ++pixel)
      if (*pixel >> 24 != 255) return false;
  }
  return true;
}

}  // namespace engine
