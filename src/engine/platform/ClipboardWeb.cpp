#include <emscripten.h>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformRecording.h"

// A page may write the system clipboard (navigator.clipboard, shortly after a tap), but reading
// it asks the player: the game reads back what it wrote itself.
namespace engine {
namespace {

std::string keptText;

EM_JS(int, jsWriteClipboard, (const char* text), {
  if (!navigator.clipboard) return 0;
  navigator.clipboard.writeText(UTF8ToString(text)).catch(function(error) {
    console.warn('the clipboard could not be set (' + error + ')');
  });
  return 1;
});

}  // namespace

void Platform::setClipboard(std::string_view text) {
  keptText = text;
  if (!PlatformRecording::actsForReal()) return;
  if (!jsWriteClipboard(keptText.c_str())) Log::warning("the clipboard could not be set (this browser has no clipboard access)");
}

std::string Platform::clipboard() { return keptText; }

}  // namespace engine
