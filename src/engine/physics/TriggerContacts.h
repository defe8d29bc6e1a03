#pragma once
// Trigger begins of one step: Box2D reports them while it steps, when nothing may change its
// world, so they are kept here and handed to the components only after the step.
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}

namespace engine::physics {

class TriggerContacts final : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  // Calls onTriggerEnter2D on every component of both objects of each begin. Begins are told in
  // the order their colliders were made (by the older collider of each pair, then the newer),
  // and the older collider's object hears first: the order in which Box2D finds them follows
  // the history of its broadphase tree, which nothing in a game should depend on. A pair is
  // skipped when an earlier handler disabled, rebuilt or removed one of its colliders; once a
  // pair started, both sides hear of it unless a handler removed one of the two colliders
  // outright.
  void dispatch();

 private:
  struct Side {
    Ref<Collider2D> collider;
    std::uint32_t fixtureGeneration;
  };
  struct Begin {
    Side a, b;  // the older collider, then the newer
    std::uint64_t olderSerial, newerSerial;
  };

  std::vector<Begin> pending_;
};

}  // namespace engine::physics
