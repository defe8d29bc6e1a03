#include "services/DecimalText.h"

#include <array>
#include <charconv>

std::optional<float> readDecimal(std::string_view text) {
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (text.empty() || failure != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::string shortestDecimal(float value) {
  // Room for the widest float written out in full: 39 digits, a sign, a point and 45 decimals.
  std::array<char, 96> digits{};
  char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed).ptr;
  return std::string(digits.data(), end);
}
