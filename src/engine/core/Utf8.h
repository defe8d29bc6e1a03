#pragma once
// One UTF-8 character at a time: the shared decoder behind the font chooser's code points and
// the log's printable text.
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

struct Utf8Character {
  char32_t point;
  std::size_t length;  // in bytes
};

// The valid character that starts at byte `at`, or nothing when none does there (a stray or
// truncated byte, an overlong form, a surrogate, a value past U+10FFFF).
std::optional<Utf8Character> decodeUtf8At(std::string_view text, std::size_t at);

}  // namespace engine
