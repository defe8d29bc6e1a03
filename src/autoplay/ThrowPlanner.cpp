#include "autoplay/ThrowPlanner.h"

#include <cmath>

#include "gameplay/Knife.h"
#include "gameplay/PlayFieldGeometry.h"

namespace autoplay {
namespace {

// The flying knife's box, a little wider than the real one to stay clear of near misses.
constexpr float kBoxHalfWidth = Knife::kFlyingTrigger.x * geometry::kKnifeScale / 2 + 0.08f;
constexpr float kBoxBelowPivot = (Knife::kFlyingTrigger.y / 2 - geometry::kKnifeBoxOffset.y) * geometry::kKnifeScale;
constexpr float kBoxAbovePivot = (Knife::kFlyingTrigger.y / 2 + geometry::kKnifeBoxOffset.y) * geometry::kKnifeScale;
constexpr float kSampleSpacing = 0.05f;

bool touches(const Hazard& hazard, float targetRotation, engine::Vec2 knife) {
  // Every sample below lies within the far bound of the centre, whatever the angle: a knife box
  // wholly under that reach cannot meet the hazard, and the sine and cosine are not needed. The
  // bound is computed as the samples are, and rounding keeps its order, so no answer changes.
  const float farBound = hazard.farRadius + 1e-4f;
  if (hazard.nearRadius >= 0 && geometry::kTargetCentre.y - farBound > knife.y + kBoxAbovePivot) return false;
  float radians = (hazard.angle + targetRotation) * engine::kDegreesToRadians;
  engine::Vec2 outward{std::sin(radians), -std::cos(radians)};
  engine::Vec2 centre = geometry::kTargetCentre.xy();
  // Across the flight the box's distance changes along the radius in a straight line: a box wholly
  // to one side of the knife is passed at once.
  const float limit = kBoxHalfWidth + hazard.halfWidth;
  const float nearAcross = centre.x + outward.x * hazard.nearRadius - knife.x;
  const float farAcross = centre.x + outward.x * hazard.farRadius - knife.x;
  if ((nearAcross > limit && farAcross > limit) || (nearAcross < -limit && farAcross < -limit)) return false;
  for (float r = hazard.nearRadius; r <= farBound; r += kSampleSpacing) {
    engine::Vec2 point = centre + outward * r;
    bool across = std::fabs(point.x - knife.x) <= kBoxHalfWidth + hazard.halfWidth;
    bool along = point.y >= knife.y - kBoxBelowPivot && point.y <= knife.y + kBoxAbovePivot;
    if (across && along) return true;
  }
  return false;
}

}  // namespace

bool throwIsSafe(const TargetMotion& motion, const Flight& flight, const std::vector<Hazard>& hazards) {
  engine::Vec3 position{flight.start.x, flight.start.y, 0};
  float rotation = motion.rotation;
  for (int step = 0; step < 64; ++step) {
    position = engine::moveTowards(position, geometry::kTargetPoint, flight.unitsPerStep);
    rotation += motion.degreesPerStep;
    bool arrived = geometry::atTargetPoint(position);
    // The arrival is decided before the step's contacts, so the last step cannot fail.
    if (arrived) return true;
    for (const Hazard& hazard : hazards)
      if (touches(hazard, rotation, position.xy())) return false;
  }
  return true;
}

std::optional<SafeWindow> firstSafeWindow(const TargetMotion& motion, const Flight& flight,
                                          const std::vector<Hazard>& hazards, int horizon, int longest) {
  std::optional<SafeWindow> window;
  for (int step = 0; step <= horizon; ++step) {
    TargetMotion later{motion.rotation + motion.degreesPerStep * static_cast<float>(step), motion.degreesPerStep};
    bool safe = throwIsSafe(later, flight, hazards);
    if (safe && !window) window = SafeWindow{step, step};
    else if (safe) window->last = step;
    else if (window) break;
    if (window && window->last - window->first >= longest) break;
  }
  return window;
}

}  // namespace autoplay
