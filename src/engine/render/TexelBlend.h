#pragma once
// How the affine blitter lays one premultiplied texel over one pixel of a window, through a
// tint: the same bits whether a pixel goes alone or four at a time (AffineBlit.cpp).
#include <SDL2/SDL.h>

#include <bit>
#include <cstdint>
#include <cstring>

namespace engine::texel_blend {

// x / 255 to within one (rounded or not), without a division.
inline std::uint32_t divide255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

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

  // Four texels over four pixels, to the same bits as onto one by one. Most groups of a sprite
  // are wholly opaque or wholly clear (only its rim is neither), and those skip the blend.
  template <Tinting How>
  [[gnu::always_inline]] void fourOnto(std::uint32_t* pixels, const std::uint32_t (&texels)[4]) const {
    const std::uint32_t any = texels[0] | texels[1] | texels[2] | texels[3];
    if constexpr (How == Tinting::None) {
      if ((texels[0] & texels[1] & texels[2] & texels[3]) >= 0xff000000u) {
        std::memcpy(pixels, texels, sizeof texels);
      } else if (any >= 1u << 24) {
        for (int lane = 0; lane < 4; ++lane) onto<Tinting::None>(pixels[lane], texels[lane]);
      }
    } else {
      // Clear texels leave a pixel's colour as it is and make it opaque, as the lanes do.
      if (any < 1u << 24) {
        for (int lane = 0; lane < 4; ++lane) pixels[lane] |= 0xff000000u;
      } else {
        ontoFour(pixels, texels);
      }
    }
  }

 private:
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

}  // namespace engine::texel_blend
