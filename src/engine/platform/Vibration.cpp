/*
 * Checks a vibration's length, then records it or passes it to rumble, whose failure is only a
 * debug line.
 */
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformRecording.h"
#include "engine/platform/Rumble.h"

namespace engine {
namespace {

constexpr int kLongestMilliseconds = 5000;

}  // namespace

void Platform::vibrate(int milliseconds) {
  // Checked before the recording branch, so 0 or 5001 gives the same error in a recorded run and
  // is not recorded.
  if (milliseconds < 1 || milliseconds > kLongestMilliseconds) {
    Log::error("vibrate: " + std::to_string(milliseconds) + " ms is outside 1 to 5000 ms");
    return;
  }
  if (!PlatformRecording::actsForReal()) {
    PlatformRecording::recordVibration(milliseconds);
    return;
  }
  std::string missing;
  if (!rumble(milliseconds, missing)) Log::debug("vibrate: " + missing);
}

}  // namespace engine
