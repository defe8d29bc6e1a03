#pragma once
// Decides whether a throw now would reach the target without touching a stuck knife or an
// obstacle, by following the flight step by step against the turning target, as a careful
// player would judge it from what is on screen.
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace autoplay {

// Something on the target that a flying knife must not touch: a box along the radius.
struct Hazard {
  float angle;       // degrees counter-clockwise from straight down, on the target
  float nearRadius;  // the box's extent along the radius, from the target's centre
  float farRadius;
  float halfWidth;
};

struct TargetMotion {
  float rotation;       // the target's angle now, degrees
  float degreesPerStep;  // signed: positive turns counter-clockwise
};

struct Flight {
  engine::Vec2 start;
  float unitsPerStep;
};

bool throwIsSafe(const TargetMotion& motion, const Flight& flight, const std::vector<Hazard>& hazards);

// The first run of steps from now, within `horizon` steps, at which a throw would be safe if the
// target kept its motion; `last` is the run's last step, or where the search stopped: at the
// horizon, or `longest` steps after the first.
struct SafeWindow {
  int first;
  int last;
};
std::optional<SafeWindow> firstSafeWindow(const TargetMotion& motion, const Flight& flight,
                                          const std::vector<Hazard>& hazards, int horizon, int longest);

}  // namespace autoplay
