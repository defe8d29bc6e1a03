#include "engine/platform/Rumble.h"

#include <SDL2/SDL.h>

namespace engine {
namespace {

constexpr float kStrength = 0.75f;

// The first haptic device with a simple rumble, opened on the first vibration and kept, since
// a game vibrates often and opening a device each time is slow. A phone has one, a desktop rarely.
class HapticDevice {
 public:
  static HapticDevice& instance() {
    static HapticDevice device;
    return device;
  }
  ~HapticDevice() {
    if (haptic_) SDL_HapticClose(haptic_);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }
  HapticDevice(const HapticDevice&) = delete;
  HapticDevice& operator=(const HapticDevice&) = delete;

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
  HapticDevice() {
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

bool rumble(int milliseconds, std::string& missing) { return HapticDevice::instance().play(milliseconds, missing); }

}  // namespace engine
