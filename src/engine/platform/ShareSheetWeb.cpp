#include <emscripten.h>

#include "engine/platform/Platform.h"
#include "engine/platform/PlatformRecording.h"
#include "engine/platform/ShareSheet.h"

namespace engine {
namespace {

EM_JS(int, jsCanShare, (), { return navigator.share ? 1 : 0; });
// A share the player cancels is no fault; one the browser refuses goes to the clipboard.
EM_JS(void, jsShare, (const char* subject, const char* text), {
  var words = UTF8ToString(text);
  navigator.share({title: UTF8ToString(subject), text: words}).catch(function(error) {
    if (error.name !== 'AbortError' && navigator.clipboard) navigator.clipboard.writeText(words);
  });
});

bool sharesForReal() { return PlatformRecording::actsForReal() && jsCanShare() != 0; }

}  // namespace

void shareText(const std::string& subject, const std::string& text) {
  if (!sharesForReal()) {
    Platform::setClipboard(text);
    return;
  }
  jsShare(subject.c_str(), text.c_str());
}

bool shareLandsOnClipboard() { return !sharesForReal(); }

}  // namespace engine
