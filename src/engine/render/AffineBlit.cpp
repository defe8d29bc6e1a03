#include "engine/render/AffineBlit.h"

#include <algorithm>
#include <bit>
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

// How a tint changes the texels it draws.
enum class Tinting {
  None,    // white and opaque: the texels as they are
  Tinted,  // any other: each channel of a texel scaled by the tint's (times its alpha)
};

// Two pixels' channels, one a lane, in the order of their bytes in memory (a vector register of
// the baseline instruction set).
using Channels = std::uint16_t __attribute__((vector_size(16)));
using ChannelBytes = std::uint8_t __attribute__((vector_size(8)));
// The lane of each pixel's alpha: ARGB words lie in memory as B, G, R, A.
static_assert(std::endian::native == std::endian::little, "the blend reads the bytes of ARGB words as B, G, R, A");

// x / 255 rounded, for x up to 255 * 255; the same in a lane of Channels as in a word.
template <class Number>
inline Number rounded255(Number x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// One texel (premultiplied) over one pixel, through the tint.
class Blend {
 public:
  explicit Blend(SDL_Color tint)
      : tinting_(tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255 ? Tinting::None : Tinting::Tinted),
        alpha_(tint.a),
        red_(divide255(tint.r * alpha_)),
        green_(divide255(tint.g * alpha_)),
        blue_(divide255(tint.b * alpha_)) {
    const std::uint32_t scales = alpha_ << 24 | red_ << 16 | green_ << 8 | blue_;
    const std::uint32_t twice[2] = {scales, scales};
    ChannelBytes bytes;
    std::memcpy(&bytes, twice, sizeof bytes);
    scales_ = __builtin_convertvector(bytes, Channels);
  }

  Tinting tinting() const { return tinting_; }

  // Inlined into the loops over pixels: a call per pixel would cost more than the blend.
  // `How` is tinting(), known where the loop is chosen, so that the loop holds one blend only.
  template <Tinting How>
  [[gnu::always_inline]] void onto(std::uint32_t& pixel, std::uint32_t texel) const {
    const std::uint32_t alpha = texel >> 24;
    if (alpha == 0) return;
    if constexpr (How == Tinting::None) {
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
    } else {
      // Channel by channel what ontoFour does in its lanes, to the same bits: which pixels of a
      // row go four at a time depends on where the row's run starts.
      const std::uint32_t tintedAlpha = rounded255(alpha * alpha_);
      const std::uint32_t keep = 255 - tintedAlpha;
      auto channel = [&](int shift, std::uint32_t scale) {
        return (rounded255(((texel >> shift) & 0xff) * scale) + rounded255(((pixel >> shift) & 0xff) * keep)) << shift;
      };
      pixel = 0xff000000u | channel(16, red_) | channel(8, green_) | channel(0, blue_);
    }
  }

  // Four tinted texels over four pixels in one go (see onto), two at a time.
  [[gnu::always_inline]] void ontoFour(std::uint32_t* pixels, const std::uint32_t (&texels)[4]) const {
    for (int pair = 0; pair < 4; pair += 2) {
      ChannelBytes texelBytes, pixelBytes;
      std::memcpy(&texelBytes, texels + pair, sizeof texelBytes);
      std::memcpy(&pixelBytes, pixels + pair, sizeof pixelBytes);
      const Channels tinted = rounded255(__builtin_convertvector(texelBytes, Channels) * scales_);
      const Channels alphas = __builtin_shufflevector(tinted, tinted, 3, 3, 3, 3, 7, 7, 7, 7);
      // A tinted texel stays premultiplied (no channel above its alpha): each sum stays in a byte.
      Channels blended = tinted + rounded255(__builtin_convertvector(pixelBytes, Channels) * (255 - alphas));
      constexpr Channels kOpaque = {0, 0, 0, 255, 0, 0, 0, 255};
      blended |= kOpaque;
      const ChannelBytes out = __builtin_convertvector(blended, ChannelBytes);
      std::memcpy(pixels + pair, &out, sizeof out);
    }
  }

 private:
  Tinting tinting_;
  std::uint32_t alpha_;
  std::uint32_t red_, green_, blue_;  // the tint's colour times its alpha
  Channels scales_;                   // those four, for each of two pixels
};

// Runs `loop` with the blend of `blend`'s tinting fixed at compile time.
template <class Loop>
void withTinting(const Blend& blend, Loop loop) {
  if (blend.tinting() == Tinting::None) {
    loop.template operator()<Tinting::None>();
  } else {
    loop.template operator()<Tinting::Tinted>();
  }
}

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
  const bool copies = opaque && blend.tinting() == Tinting::None;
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
    // The row's run on the raster within the target, found as if there were no clip and then
    // cut to it: the texel a pixel takes does not depend on the clip, so a part of a frame drawn
    // again under a clip of its own is the same picture as before.
    int first = std::max(0, reach.x), last = std::min(target.w, reach.x + reach.w);
    narrow(uRow, uPerX, width, first, last);
    narrow(vRow, vPerX, height, first, last);
    if (first >= last) continue;
    std::int64_t u = std::llround((uRow + uPerX * (first + 0.5)) * kFixed);
    std::int64_t v = std::llround((vRow + vPerX * (first + 0.5)) * kFixed);
    // The pixels of a row that fall on the raster are one run: trim the ends found roughly
    // above, so that the loops below need no bounds test.
    while (first < last && !inside(u, v)) {
      ++first;
      u += du;
      v += dv;
    }
    while (first < last && !inside(u + du * (last - 1 - first), v + dv * (last - 1 - first))) --last;
    if (first < firstColumn) {
      u += du * (firstColumn - first);
      v += dv * (firstColumn - first);
      first = firstColumn;
    }
    last = std::min(last, lastColumn);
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
      withTinting(blend, [&]<Tinting How>() {
        int column = run.first;
        if constexpr (How == Tinting::Tinted) {
          for (; column + 4 <= run.last; column += 4, u += 4 * du) {
            const std::uint32_t four[4] = {texelRow[u >> 16], texelRow[(u + du) >> 16], texelRow[(u + 2 * du) >> 16],
                                           texelRow[(u + 3 * du) >> 16]};
            blend.ontoFour(out + column, four);
          }
        }
        for (; column < run.last; ++column, u += du) blend.onto<How>(out[column], texelRow[u >> 16]);
      });
    }
    return;
  }
  withTinting(blend, [&]<Tinting How>() {
    constexpr int kStripColumns = 64;
    constexpr size_t kRowsAhead = 4;
    constexpr int kColumnsPerLine = 8;
    for (int strip = firstColumn; strip < lastColumn; strip += kStripColumns) {
      for (size_t index = 0; index < runs.size(); ++index) {
        const Run& run = runs[index];
        const int first = std::max(run.first, strip), last = std::min(run.last, strip + kStripColumns);
        if (first >= last) continue;
        std::uint32_t* out = rowOf(run.row);
        std::int64_t u = run.u + du * (first - run.first), v = run.v + dv * (first - run.first);
        auto texelAt = [&](std::int64_t atU, std::int64_t atV) -> const std::uint32_t& { return texels[(atV >> 16) * sourcePitch + (atU >> 16)]; };
        // A turned raster's texels come down its rows aslant, which the processor does not
        // foresee: the lines a row a few rows on will read are asked for now.
        if (index + kRowsAhead < runs.size()) {
          const Run& ahead = runs[index + kRowsAhead];
          const int aheadFirst = std::max(ahead.first, strip), aheadLast = std::min(ahead.last, strip + kStripColumns);
          for (int column = aheadFirst; column < aheadLast; column += kColumnsPerLine)
            __builtin_prefetch(&texelAt(ahead.u + du * (column - ahead.first), ahead.v + dv * (column - ahead.first)));
        }
        int column = first;
        if constexpr (How == Tinting::Tinted) {
          for (; column + 4 <= last; column += 4, u += 4 * du, v += 4 * dv) {
            const std::uint32_t four[4] = {texelAt(u, v), texelAt(u + du, v + dv), texelAt(u + 2 * du, v + 2 * dv),
                                           texelAt(u + 3 * du, v + 3 * dv)};
            blend.ontoFour(out + column, four);
          }
        }
        for (; column < last; ++column, u += du, v += dv) blend.onto<How>(out[column], texelAt(u, v));
      }
    }
  });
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
