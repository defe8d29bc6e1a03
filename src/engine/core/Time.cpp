/*
 * Keeps the game clocks in file-level state that beginFrame advances. A hold masks the set scale
 * without changing it, so that scale applies again once the last hold is released.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <set>
#include <string>

namespace engine::Time {
namespace {
float scale = 1.0f;
float delta = 0.0f;
float unscaledDelta = 0.0f;
double scaledClock = 0.0;
double unscaledClock = 0.0;
long frames = 0;
std::set<std::string, std::less<>> holds;
}  // namespace

float deltaTime() { return delta; }
float unscaledDeltaTime() { return unscaledDelta; }
double time() { return scaledClock; }
double unscaledTime() { return unscaledClock; }
long frameCount() { return frames; }

bool reached(double moment) {
  // A clock at 0.9999995 already counts as having reached 1.0.
  constexpr double kClockSlack = 1e-6;
  return scaledClock + kClockSlack >= moment;
}
float timeScale() { return holds.empty() ? scale : 0.0f; }
void setTimeScale(float value) { scale = std::max(0.0f, value); }

void hold(std::string_view reason) { holds.emplace(reason); }
void release(std::string_view reason) {
  if (auto found = holds.find(reason); found != holds.end()) holds.erase(found);
}

void beginFrame(float unscaled) {
  ++frames;
  unscaledDelta = unscaled;
  // The scale is read once here, so a hold placed during a frame leaves that frame's deltaTime as
  // it was.
  delta = unscaled * timeScale();
  unscaledClock += unscaled;
  scaledClock += delta;
}

void reset() {
  scale = 1.0f;
  holds.clear();
  delta = unscaledDelta = 0.0f;
  scaledClock = unscaledClock = 0.0;
  frames = 0;
}

}  // namespace engine::Time
