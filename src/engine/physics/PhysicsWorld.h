#pragma once
// The 2D physics of one run: a Box2D world stepped once per fixed step, after the scene's
// fixedUpdate. Rigidbody2D and the colliders join it as they are enabled and leave it as they
// are disabled, removed or destroyed.
#include <box2d/b2_world.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/TriggerContacts.h"
#include "engine/physics/WaitingPoses.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld {
 public:
  static constexpr Vec2 kGravity{0.0f, -9.81f};
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world of the running application (the most recently constructed one still alive).
  static PhysicsWorld* current();

  // One fixed step: poses that code gave the objects go to their bodies, Box2D steps, bodies
  // that moved write their poses back, then the trigger begins of the step are dispatched.
  void step();

  int bodyCount() const { return world_.GetBodyCount(); }
  // How many steps have begun: work done for one step can tell that it is still that step.
  unsigned long stepCount() const { return steps_; }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;

  b2World& box2d() { return world_; }
  void add(Rigidbody2D& rigidbody) { rigidbodies_.push_back(&rigidbody); }
  void add(Collider2D& collider) { colliders_.push_back(&collider); }
  void remove(Rigidbody2D& rigidbody);
  void remove(Collider2D& collider);
  // A static body whose object moved: its pose is given to it before this step's contacts are
  // found if something that moves can meet it there, or later (see WaitingPoses).
  void holdPose(b2Body& body, physics::PoseLink& pose) { waiting_.hold(body, pose); }
  // The body takes what it waits for at once: its type is about to change.
  void settleNow(b2Body& body, physics::PoseLink& pose) { waiting_.settleNow(body, pose); }
  // The boxes of every dynamic body's shapes, where Box2D has them now.
  const std::vector<b2AABB>& movers();

  // Declared before the world: Box2D keeps a pointer to it.
  physics::TriggerContacts triggers_;
  b2World world_;
  std::vector<Rigidbody2D*> rigidbodies_;
  std::vector<Collider2D*> colliders_;
  physics::WaitingPoses waiting_;
  std::vector<b2AABB> movers_;
  PhysicsWorld* previous_ = nullptr;
  unsigned long steps_ = 0;
};

}  // namespace engine
