#pragma once
// Reads a number with a fraction from the start of a text, in the same way on every standard
// library: some (emscripten's among them) have no floating-point std::from_chars.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class FloatForm {
  General,  // "12", "-1.5", ".5", "3.", "1e3", "2.5E-2"
  Fixed,    // the same without an exponent
};

template <class Number>
struct NumberRead {
  Number value = 0;
  std::size_t length = 0;  // characters read from the start of the text
};
using FloatRead = NumberRead<float>;

// The longest number at the start of `text`: an optional minus, digits with at most one point
// (at least one digit), and in the general form an optional exponent. No plus sign, no spaces,
// no "inf" or "nan". None when the text starts with no such number or it is out of range.
std::optional<FloatRead> readFloat(std::string_view text, FloatForm form = FloatForm::General);
// The same number read with a double's precision.
std::optional<NumberRead<double>> readDouble(std::string_view text, FloatForm form = FloatForm::General);

// The fewest decimals that read back as `value` (a finite number), never with an exponent:
// 2 -> "2", 1.1 -> "1.1", 0.001 -> "0.001".
std::string shortestFixed(float value);

}  // namespace engine
