#include <emscripten.h>

#include "engine/platform/Rumble.h"

namespace engine {
namespace {

// 0 without navigator.vibrate (desktop browsers, iOS), 1 when the browser took the pattern, 2
// when it refused it, 3 before the first tap on the page (which browsers require, and tell of
// with an error on the console).
EM_JS(int, jsVibrate, (int milliseconds), {
  if (!navigator.vibrate) return 0;
  if (navigator.userActivation && !navigator.userActivation.hasBeenActive) return 3;
  return navigator.vibrate(milliseconds) ? 1 : 2;
});

}  // namespace

bool rumble(int milliseconds, std::string& missing) {
  const int answer = jsVibrate(milliseconds);
  if (answer == 1) return true;
  missing = answer == 0   ? "this browser cannot vibrate"
            : answer == 3 ? "the page has not been tapped yet"
                          : "the browser refused to vibrate";
  return false;
}

}  // namespace engine
