#pragma once
// The base of the 2D colliders: one shape, solid or a trigger, on the body of its object's
// Rigidbody2D or, when the object has none, on a static body of its own that follows the
// object's world pose. The shape takes the object's world scale.
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PoseLink.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
namespace physics {
class TriggerContacts;
class WaitingPoses;
}  // namespace physics

class Collider2D : public Component {
 public:
  // The copy keeps the settings, never the fixture: it makes its own as it is enabled.
  Collider2D(const Collider2D& other);

  bool isTrigger() const { return trigger_; }
  void setTrigger(bool trigger);
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset);
  // The rigidbody whose body carries this collider; null while it has a body of its own or
  // is not in a physics world.
  Rigidbody2D* attachedRigidbody() const { return rigidbody_; }
  // Whether the shape is in a physics world now (the collider is enabled on a shown object).
  bool inWorld() const { return fixture_ != nullptr; }

  void onEnable() override;
  void onDisable() override;
  // The physics world steps colliders itself; no frame pass needs them.
  unsigned framePasses() const override { return 0; }

 protected:
  explicit Collider2D(Vec2 offset);
  // Replaces the fixture after a change of shape; Box2D shapes cannot be edited in place.
  void shapeChanged();
  // Adds the shape to `body`, centred on `center` in the body's frame, at `scale`.
  virtual b2Fixture* createFixture(b2Body& body, b2FixtureDef& def, Vec2 center, Vec2 scale) const = 0;

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;
  friend class physics::TriggerContacts;
  friend class physics::WaitingPoses;

  // Each new fixture gets a new generation: a trigger begin found for an older fixture of the
  // same collider is stale.
  std::uint32_t fixtureGeneration() const { return generation_; }
  // Colliders in the order they were made: the order in which the begins of one step are told.
  std::uint64_t serial() const { return serial_; }
  bool reportsFor(std::uint32_t generation) const;
  void attach();
  void detach();
  void rebuildFixture();
  void beforeStep();
  void abandon();
  // A trigger on a static body may wait, with its pose and a new scale, while nothing that moves
  // is near (see WaitingPoses).
  bool waitsForMovers() const;
  // How far the shape may reach from its body's origin once it has the scale it waits for; none
  // for a solid shape, or one of a kind this does not know, which cannot wait.
  std::optional<float> reachWhenSettled() const;
  // Takes the scale its shape waits for, if it waits.
  void settleShape();
  // The collider that made `fixture`.
  static Collider2D& of(b2Fixture& fixture);

  bool trigger_ = false;
  Vec2 offset_;

  PhysicsWorld* world_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  b2Body* ownBody_ = nullptr;         // set when no rigidbody carries the collider
  Rigidbody2D* rigidbody_ = nullptr;  // set when one does
  Vec2 builtScale_;
  float builtReach_ = 0;              // of the shape as built; below 0 for a kind of shape this does not know
  std::optional<Vec2> waitingScale_;  // the scale its shape waits for, while it waits
  std::uint32_t generation_ = 0;
  std::uint64_t serial_;
  physics::PoseLink pose_;
};

}  // namespace engine
