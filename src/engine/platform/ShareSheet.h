#pragma once
// Where a shared text goes. A desktop has no share sheet: the text goes onto the clipboard, for
// pasting anywhere, and into a new mail. In the browser build it goes to the browser's share
// sheet (navigator.share) where there is one, else onto the clipboard.
#include <string>

namespace engine {

void shareText(const std::string& subject, const std::string& text);
// Whether a share ends on the clipboard, which the game then tells the player.
bool shareLandsOnClipboard();

}  // namespace engine
