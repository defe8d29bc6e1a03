/*
 * Decides, for each body held during a step, whether Box2D must get its staged pose now or may go
 * on with the old one. `settle` asks `reachOf` for one box over where the body stands and where it
 * is to be, tests it against the movers, and hands the bodies that are met, or have no such box,
 * to `settleNow`. The list is emptied each time, so a body passed over must be held again to be
 * looked at again.
 */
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

bool metByAny(const b2AABB& box, const std::vector<b2AABB>& movers) {
  return std::any_of(movers.begin(), movers.end(), [&](const b2AABB& mover) { return b2TestOverlap(box, mover); });
}

}  // namespace

std::optional<b2AABB> WaitingPoses::reachOf(b2Body& body, Vec2 position) {
  // A margin past the shapes' own skin, for the rounding of the poses the boxes come from.
  constexpr float kMargin = b2_linearSlop;
  float reach = 0;
  // Starts as a point at the staged position and grows over both places: with a reach of 1, a body
  // standing at x = 0 and staged at x = 10 gets about -1 to 11, before the margin.
  b2AABB box{toB2(position), toB2(position)};
  for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    const std::optional<float> settled = Collider2D::of(*fixture).reachWhenSettled();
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
    if (!reach || metByAny(*reach, movers)) settleNow(*waiting.body, *waiting.pose);
  }
  waiting_.clear();
}

void WaitingPoses::settleNow(b2Body& body, PoseLink& pose) {
  // A new shape replaces the fixture in the body's list: the colliders are gathered first.
  reshaped_.clear();
  for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext())
    reshaped_.push_back(&Collider2D::of(*fixture));
  for (Collider2D* collider : reshaped_) collider->settleShape();
  pose.settle(body);
}

}  // namespace engine::physics
