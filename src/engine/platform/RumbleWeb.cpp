#include <emscripten.h>

#include "engine/platform/Rumble.h"

namespace engine {
namespace {

// 0 without navigator.vibrate (desktop browsers, iOS), 1 when the browser took the pattern.
EM_JS(int, jsVibrate, (int milliseconds), {
  if (!navigator.vibrate) return 0;
  return navigator.vibrate(milliseconds) ? 1 : 2;
});

}  // namespace

bool rumble(int milliseconds, std::string& missing) {
  const int answer = jsVibrate(milliseconds);
  if (answer == 1) return true;
  missing = answer == 0 ? "this browser cannot vibrate" : "the browser refused to vibrate";
  return false;
}

}  // namespace engine
