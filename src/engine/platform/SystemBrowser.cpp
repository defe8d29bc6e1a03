/*
 * Passes the link to SDL and answers a refusal with SDL's error text.
 */
#include "engine/platform/SystemBrowser.h"

#include <SDL2/SDL.h>

namespace engine {

bool showInBrowser(const std::string& url, std::string& error) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  error = SDL_GetError();
  return false;
}

}  // namespace engine
