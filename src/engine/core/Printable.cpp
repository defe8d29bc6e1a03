#include "engine/core/Printable.h"

#include <cstdio>

namespace engine {
namespace {

// The length of the valid UTF-8 character that starts at `at`, or 0 when none does there.
// C1 controls (U+0080 to U+009F) count as invalid: terminals act on them too.
std::size_t characterLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
  if (length == 0 || at + length > text.size()) return 0;
  char32_t point = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return 0;
    point = (point << 6) | (next & 0x3F);
  }
  static constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  if (point < kSmallestOfLength[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
  if (point <= 0x9F) return 0;
  return length;
}

}  // namespace

std::string printable(std::string_view text, std::size_t maxBytes) {
  std::string shown;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto byte = static_cast<unsigned char>(text[at]);
    std::string piece;
    std::size_t used = 1;
    if (byte == '\\') {
      piece = "\\\\";
    } else if (byte >= 0x20 && byte < 0x7F) {
      piece.assign(1, text[at]);
    } else if (const std::size_t length = characterLength(text, at); length > 0) {
      piece.assign(text.substr(at, length));
      used = length;
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      piece = hex;
    }
    if (shown.size() + piece.size() > maxBytes) return shown + "...";
    shown += piece;
    at += used;
  }
  return shown;
}

}  // namespace engine
