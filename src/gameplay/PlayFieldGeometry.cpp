/*
 * Turns an angle and radius into an offset from the target's centre, so 90 degrees gives (radius,
 * 0).
 */
#include "gameplay/PlayFieldGeometry.h"

#include <cmath>

engine::Vec3 geometry::aroundTarget(float degrees, float radius) {
  float radians = degrees * engine::kDegreesToRadians;
  return {radius * std::sin(radians), -radius * std::cos(radians), 0};
}
