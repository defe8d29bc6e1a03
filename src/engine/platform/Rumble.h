#pragma once
// The device's vibrator: SDL's first haptic device with a simple rumble on the desktop, the
// browser's navigator.vibrate in the web build.
#include <string>

namespace engine {

// Rumbles for `milliseconds`; false, with `missing` saying why, when nothing can.
bool rumble(int milliseconds, std::string& missing);

}  // namespace engine
