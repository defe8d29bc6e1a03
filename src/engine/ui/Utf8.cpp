/*
 * Decodes a whole string one character at a time and gives up at the first malformed sequence, so
 * a caller gets all the code points or none.
 */
#include "engine/ui/Utf8.h"

#include "engine/core/Utf8.h"

namespace engine::ui {

std::optional<std::u32string> decodeUtf8(std::string_view text) {
  std::u32string points;
  for (size_t i = 0; i < text.size();) {
    const std::optional<Utf8Character> character = decodeUtf8At(text, i);
    if (!character) return std::nullopt;
    points.push_back(character->point);
    i += character->length;
  }
  return points;
}

}  // namespace engine::ui
