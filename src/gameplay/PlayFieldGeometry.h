#pragma once
// Where the play field's pieces sit, in world units (the camera shows 10 units of height,
// y up, origin at the centre of the screen).
#include "engine/core/Math.h"

namespace geometry {

// Every throw flies to the target point; the target sits above it so that an arrived knife has
// its blade in the wood and its handle below the rim.
inline constexpr engine::Vec3 kTargetPoint{0, 0.88f, 0};
// A knife this close (squared distance) to where it flies has arrived; the autoplay's planner
// judges its throws by the same figure.
inline constexpr float kArrivalSquaredDistance = 1e-10f;
inline constexpr engine::Vec3 kTargetCentre{0, 2.2f, 0};
inline constexpr float kTargetRadius = 1.4f;
inline constexpr float kStuckKnifeRadius = 1.32f;  // target centre to the pivot of a stuck knife
inline constexpr float kAppleRadius = 1.62f;
inline constexpr float kObstacleRadius = 1.78f;

// Knives: 1.6 units long, drawn around their pivot, at a scale that makes the knife's trigger
// boxes as long as the knife.
inline constexpr engine::Vec3 kThrowingPosition{0, kTargetPoint.y - 4.0f, 0};
inline constexpr float kKnifeScale = 0.25f;
inline constexpr float kKnifeLocalHeight = 1.6f / kKnifeScale;
inline constexpr engine::Vec2 kKnifeBoxOffset{0, -3.0f};  // the boxes cover the handle, outside the wood

// Whether a flying knife at `position` has reached the target point.
inline bool atTargetPoint(engine::Vec3 position) {
  return (position - kTargetPoint).squaredLength() < kArrivalSquaredDistance;
}

// A point on a circle around the target's centre, `degrees` counter-clockwise from straight down.
engine::Vec3 aroundTarget(float degrees, float radius);

}  // namespace geometry
