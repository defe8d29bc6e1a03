#include "engine/physics/WaitingPoses.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <optional>

#include "engine/physics/Box2DMath.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PoseLink.h"

namespace engine::physics {
namespace {

Collider2D& colliderOf(b2Fixture& fixture) { return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer); }

bool metByAny(const b2AABB& box, const std::vector<b2AABB>& movers) {
  return std::any_of(movers.begin(), movers.end(), [&](const b2AABB& mover) { return b2TestOverlap(box, mover); });
}

}  // namespace

std::optional<b2AABB> WaitingPoses::reachOf(b2Body& body, Vec2 position) {
  // A margin past the shapes' own skin, for the rounding of the poses the boxes come from.
  constexpr float kMargin = b2_linearSlop;
  float reach = 0;
  b2AABB box{toB2(position), toB2(position)};
  for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    const std::optional<float> settled = colliderOf(*fixture).reachWhenSettled();
    if (!settled) return std::nullopt;
    reach = std::max(reach, *settled);
    for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) box.Combine(fixture->GetAABB(child));
  }
  const b2Vec2 around{reach, reach};
  box.Combine(b2AABB{toB2(position) - around, toB2(position) + around});
  box.lowerBound -= b2Vec2{kMargin, kMargin};
  box.upperBound += b2Vec2{kMargin, kMargin};
  return box;
}

void WaitingPoses::settle(const std::vector<b2AABB>& movers) {
  for (const Waiting& waiting : waiting_) {
    const std::optional<b2AABB> reach = reachOf(*waiting.body, waiting.pose->stagedPosition());
    if (reach && !metByAny(*reach, movers)) continue;
    // A new shape replaces the fixture in the body's list: the colliders are gathered first.
    reshaped_.clear();
    for (b2Fixture* fixture = waiting.body->GetFixtureList(); fixture; fixture = fixture->GetNext())
      reshaped_.push_back(&colliderOf(*fixture));
    for (Collider2D* collider : reshaped_) collider->settleShape();
    waiting.pose->settle(*waiting.body);
  }
  waiting_.clear();
}

}  // namespace engine::physics
