#include <SDL2/SDL.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformRecording.h"

namespace engine {
namespace {

constexpr int kLongestMilliseconds = 5000;
constexpr float kStrength = 0.75f;

// The first haptic device with a simple rumble, opened on the first vibration and kept, since
// a game vibrates often and opening a device each time is slow. A phone has one, a desktop rarely.
class Rumble {
 public:
  static Rumble& instance() {
    static Rumble rumble;
    return rumble;
  }
  ~Rumble() {
    if (haptic_) SDL_HapticClose(haptic_);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }
  Rumble(const Rumble&) = delete;
  Rumble& operator=(const Rumble&) = delete;

  // False, with `missing` saying why, when nothing can rumble.
  bool play(int milliseconds, std::string& missing) {
    if (!haptic_) {
      missing = unavailable_;
      return false;
    }
    if (SDL_HapticRumblePlay(haptic_, kStrength, static_cast<Uint32>(milliseconds)) != 0) {
      missing = std::string("the rumble failed (") + SDL_GetError() + ")";
      return false;
    }
    return true;
  }

 private:
  Rumble() {
    initialised_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (!initialised_) {
      unavailable_ = std::string("no haptic support (") + SDL_GetError() + ")";
      return;
    }
    if (SDL_NumHaptics() < 1) {
      unavailable_ = "no haptic device";
      return;
    }
    haptic_ = SDL_HapticOpen(0);
    if (haptic_ && SDL_HapticRumbleInit(haptic_) == 0) return;
    unavailable_ = std::string("the haptic device cannot rumble (") + SDL_GetError() + ")";
    if (haptic_) SDL_HapticClose(haptic_);
    haptic_ = nullptr;
  }

  bool initialised_ = false;
  SDL_Haptic* haptic_ = nullptr;
  std::string unavailable_;
};

}  // namespace

void Platform::vibrate(int milliseconds) {
  if (milliseconds < 1 || milliseconds > kLongestMilliseconds) {
    Log::error("vibrate: " + std::to_string(milliseconds) + " ms is outside 1 to 5000 ms");
    return;
  }
  if (!PlatformRecording::actsForReal()) {
    PlatformRecording::recordVibration(milliseconds);
    return;
  }
  std::string missing;
  if (!Rumble::instance().play(milliseconds, missing)) Log::debug("vibrate: " + missing);
}

}  // namespace engine
