#pragma once
// Which links may be opened, and opening them. The game's own links are web pages; a share on
// the desktop also opens a mail link, which nothing else may.
#include <string_view>

namespace engine::Links {

enum class Use {
  Browse,  // http and https only
  Share,   // also mailto
};

// Hands an allowed link to the system (never through a shell), or records it in a headless run.
// A refused link gets one error line naming it and does nothing.
bool open(std::string_view url, Use use);

}  // namespace engine::Links
