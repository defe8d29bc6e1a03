#pragma once
// Hands a checked link to the system's browser: SDL_OpenURL on the desktop, a new tab that
// cannot reach back into the game's page (noopener) in the browser build.
#include <string>

namespace engine {

// False, with `error` set, when the system would not take the link.
bool showInBrowser(const std::string& url, std::string& error);

}  // namespace engine
