#pragma once
// An RGBA colour with channels from 0 to 1, and the interface of everything that can be tinted
// (sprites, images, texts), which animations use for their colour and alpha tracks.
#include <cstdint>

namespace engine {

struct Colour {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Colour rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
  }
  constexpr bool operator==(const Colour&) const = default;
};

class Tintable {
 public:
  virtual ~Tintable() = default;
  virtual Colour colour() const = 0;
  virtual void setColour(Colour colour) = 0;
};

}  // namespace engine
