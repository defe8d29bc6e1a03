#include "engine/core/FloatText.h"

#include <iomanip>
#include <locale>
#include <sstream>
#include <string>

namespace engine {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// How many characters from `at` are digits.
std::size_t digitsFrom(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && isDigit(text[end])) ++end;
  return end - at;
}

// The length of the longest number at the start of `text`; 0 when there is none.
std::size_t numberLength(std::string_view text, FloatForm form) {
  std::size_t at = text.starts_with('-') ? 1 : 0;
  const std::size_t whole = digitsFrom(text, at);
  at += whole;
  std::size_t fraction = 0;
  if (at < text.size() && text[at] == '.') {
    fraction = digitsFrom(text, at + 1);
    if (whole > 0 || fraction > 0) at += 1 + fraction;
  }
  if (whole == 0 && fraction == 0) return 0;
  if (form == FloatForm::General && at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '-' || text[exponent] == '+')) ++exponent;
    // An "e" without digits is not part of the number.
    if (const std::size_t digits = digitsFrom(text, exponent); digits > 0) at = exponent + digits;
  }
  return at;
}

template <class Number>
std::optional<NumberRead<Number>> readNumber(std::string_view text, FloatForm form) {
  const std::size_t at = numberLength(text, form);
  if (at == 0) return std::nullopt;
  // A stream in the classic locale reads the checked text, whatever the program's locale.
  std::istringstream stream{std::string(text.substr(0, at))};
  stream.imbue(std::locale::classic());
  Number value = 0;
  stream >> value;
  if (stream.fail()) return std::nullopt;
  return NumberRead<Number>{value, at};
}

}  // namespace

std::optional<FloatRead> readFloat(std::string_view text, FloatForm form) { return readNumber<float>(text, form); }

std::optional<NumberRead<double>> readDouble(std::string_view text, FloatForm form) {
  return readNumber<double>(text, form);
}

std::string shortestFixed(float value) {
  // The smallest float needs 45 decimals after the point to be told from its neighbours.
  constexpr int kMostDecimals = 45;
  std::string text;
  for (int decimals = 0; decimals <= kMostDecimals; ++decimals) {
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << std::fixed << std::setprecision(decimals) << value;
    text = stream.str();
    const std::optional<FloatRead> back = readFloat(text, FloatForm::Fixed);
    if (back && back->value == value) break;
  }
  return text;
}

}  // namespace engine
