#pragma once
// Text from outside the program (the network, a settings file, the preference store) as it can
// stand inside one log line: it can neither break the line nor drive the terminal, and it has a
// bounded length.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Longer text is cut there, with "..." after it.
inline constexpr std::size_t kPrintableBytes = 200;

// Printable ASCII and whole UTF-8 characters stay; a control character or a byte that is not
// part of valid UTF-8 becomes \xNN (a backslash becomes \\, so the result reads back).
std::string printable(std::string_view text, std::size_t maxBytes = kPrintableBytes);

}  // namespace engine
