#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_timer.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

// Box2D times the phases of every step with b2Timer for b2World::GetProfile(), which reads the
// clock ten times a step and seven more for each island it solves: a tenth of a headless run's
// processor time. Nothing here reads that profile, so the timer is defined here without a clock,
// and every b2Profile figure stays 0. The program's definitions take the place of Box2D's own:
// the shared library calls them through its procedure linkage table, and from Box2D's static
// archive (the browser build) the member holding its timer is never pulled, because this file,
// which every use of the world links, defines all three first.
b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.0f; }

namespace engine {
namespace {

PhysicsWorld* currentWorld = nullptr;

template <class T>
void erase(std::vector<T*>& members, T& member) {
  auto found = std::find(members.begin(), members.end(), &member);
  if (found == members.end()) return;
  *found = members.back();
  members.pop_back();
}

}  // namespace

PhysicsWorld::PhysicsWorld() : world_(physics::toB2(kGravity)), previous_(currentWorld) {
  // The flying knife is moved by code at zero velocity; asleep, it would stop meeting anything.
  world_.SetAllowSleeping(false);
  world_.SetContactListener(&triggers_);
  currentWorld = this;
}

PhysicsWorld::~PhysicsWorld() {
  if (!rigidbodies_.empty() || !colliders_.empty())
    Log::warning("the physics world closed before " + std::to_string(rigidbodies_.size() + colliders_.size()) +
                 " of its components left it; they no longer collide");
  for (Rigidbody2D* rigidbody : rigidbodies_) rigidbody->abandon();
  for (Collider2D* collider : colliders_) collider->abandon();
  if (currentWorld == this) currentWorld = previous_;
}

PhysicsWorld* PhysicsWorld::current() { return currentWorld; }

void PhysicsWorld::remove(Rigidbody2D& rigidbody) { erase(rigidbodies_, rigidbody); }

void PhysicsWorld::remove(Collider2D& collider) { erase(colliders_, collider); }

const std::vector<b2AABB>& PhysicsWorld::movers() {
  movers_.clear();
  for (const Rigidbody2D* rigidbody : rigidbodies_) {
    const b2Body& body = *rigidbody->body_;
    if (body.GetType() != b2_dynamicBody || !body.IsEnabled()) continue;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext())
      for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
        movers_.push_back(fixture->GetAABB(child));
  }
  return movers_;
}

void PhysicsWorld::step() {
  ++steps_;
  // Every rigidbody before any collider: a carried collider builds on the parent's world matrix
  // its rigidbody kept.
  for (Rigidbody2D* rigidbody : rigidbodies_) rigidbody->beforeStep();
  for (Collider2D* collider : colliders_) collider->beforeStep();
  waiting_.settle(movers());
  world_.Step(Time::kFixedDeltaTime, kVelocityIterations, kPositionIterations);
  for (Rigidbody2D* rigidbody : rigidbodies_) rigidbody->afterStep(Time::kFixedDeltaTime, world_.GetGravity());
  triggers_.dispatch();
}

}  // namespace engine
