#include "engine/physics/WaitingPoses.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <optional>

#include "engine/physics/Box2DMath.h"
#include "engine/physics/PoseLink.h"

namespace engine::physics {
namespace {

// How far the shape reaches from its body's origin, whatever the body's angle; none for kinds of
// shape this does not know.
std::optional<float> reachFromOrigin(const b2Shape& shape) {
  if (shape.GetType() == b2Shape::e_circle) return static_cast<const b2CircleShape&>(shape).m_p.Length() + shape.m_radius;
  if (shape.GetType() != b2Shape::e_polygon) return std::nullopt;
  const auto& polygon = static_cast<const b2PolygonShape&>(shape);
  float farthest = 0;
  for (int i = 0; i < polygon.m_count; ++i) farthest = std::max(farthest, polygon.m_vertices[i].Length());
  return farthest + shape.m_radius;
}

// Where the body's shapes are, in Box2D, and where they will be at `position`, in one box; none
// when the body cannot wait (a solid shape, or one of an unknown kind).
std::optional<b2AABB> reachOfTrigger(const b2Body& body, Vec2 position) {
  // A margin past the shapes' own skin, for the rounding of the poses the boxes come from.
  constexpr float kMargin = b2_linearSlop;
  float reach = 0;
  b2AABB box{toB2(position), toB2(position)};
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    const std::optional<float> shapeReach = fixture->IsSensor() ? reachFromOrigin(*fixture->GetShape()) : std::nullopt;
    if (!shapeReach) return std::nullopt;
    reach = std::max(reach, *shapeReach);
    for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) box.Combine(fixture->GetAABB(child));
  }
  const b2Vec2 around{reach, reach};
  box.Combine(b2AABB{toB2(position) - around, toB2(position) + around});
  box.lowerBound -= b2Vec2{kMargin, kMargin};
  box.upperBound += b2Vec2{kMargin, kMargin};
  return box;
}

bool metByAny(const b2AABB& box, const std::vector<b2AABB>& movers) {
  return std::any_of(movers.begin(), movers.end(), [&](const b2AABB& mover) { return b2TestOverlap(box, mover); });
}

}  // namespace

void WaitingPoses::settle(const std::vector<b2AABB>& movers) {
  for (const Waiting& waiting : waiting_) {
    const std::optional<b2AABB> reach = reachOfTrigger(*waiting.body, waiting.pose->stagedPosition());
    if (!reach || metByAny(*reach, movers)) waiting.pose->settle(*waiting.body);
  }
  waiting_.clear();
}

}  // namespace engine::physics
