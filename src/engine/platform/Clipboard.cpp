#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformRecording.h"

namespace engine {
namespace {

std::string keptText;

// SDL's clipboard belongs to its video subsystem, which only a windowed run starts.
bool systemClipboard() { return PlatformRecording::actsForReal() && SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

void Platform::setClipboard(std::string_view text) {
  if (!systemClipboard()) {
    keptText = text;
    return;
  }
  if (SDL_SetClipboardText(std::string(text).c_str()) != 0)
    Log::warning(std::string("the clipboard could not be set (") + SDL_GetError() + ")");
}

std::string Platform::clipboard() {
  if (!systemClipboard()) return keptText;
  char* text = SDL_GetClipboardText();
  std::string copy = text ? text : "";
  SDL_free(text);
  return copy;
}

}  // namespace engine
