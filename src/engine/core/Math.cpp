/*
 * Steps a point towards a target, and builds and inverts 2D affine maps and reads their angle.
 */
#include "engine/core/Math.h"

namespace engine {

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance) {
  Vec3 delta = target - current;
  float distance = delta.length();
  if (distance <= maxDistance || distance == 0.0f) return target;
  return current + delta * (maxDistance / distance);
}

Turn Turn::ofDegrees(float degrees) {
  float radians = degrees * kDegreesToRadians;
  return {std::cos(radians), std::sin(radians)};
}

Affine2 Affine2::fromTRS(Vec2 translation, float degrees, Vec2 scale) {
  return fromTRS(translation, Turn::ofDegrees(degrees), scale);
}

Affine2 Affine2::inverse() const {
  float determinant = a * d - b * c;
  // A map that flattens an axis has no inverse; the identity comes back instead.
  if (determinant == 0.0f) return {};
  float inv = 1.0f / determinant;
  Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
  // The translation has to be undone in the inverse's own axes: with scale 2 and tx 6, r.a is 0.5
  // and r.tx is -3.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

float Affine2::rotationDegrees() const { return std::atan2(b, a) / kDegreesToRadians; }

}  // namespace engine
