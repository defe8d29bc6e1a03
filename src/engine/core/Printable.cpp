/*
 * Walks the text one character at a time, copies or escapes each as a piece, and stops before the
 * piece that would pass the limit.
 */
#include "engine/core/Printable.h"

#include <cstdio>

#include "engine/core/Utf8.h"

namespace engine {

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
    } else if (const std::optional<Utf8Character> character = decodeUtf8At(text, at);
               character && character->point > 0x9F) {  // C1 controls are escaped too: terminals act on them
      piece.assign(text.substr(at, character->length));
      used = character->length;
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      piece = hex;
    }
    // Whole pieces are measured, so neither an escape nor a UTF-8 character is cut in half; the
    // dots come on top of maxBytes.
    if (shown.size() + piece.size() > maxBytes) return shown + "...";
    shown += piece;
    at += used;
  }
  return shown;
}

}  // namespace engine
