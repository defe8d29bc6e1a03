#pragma once
// Code points of a UTF-8 string, for choosing a font that has a glyph for each of them.
#include <optional>
#include <string>
#include <string_view>

namespace engine::ui {

// The code points, or nothing when the bytes are not valid UTF-8 (overlong forms, surrogates
// and values past U+10FFFF included).
std::optional<std::u32string> decodeUtf8(std::string_view text);

}  // namespace engine::ui
