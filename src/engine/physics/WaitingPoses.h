#pragma once
// Triggers on static bodies that their objects carry round (the pieces on a turning wheel) wait
// for their poses, and for the shapes a new scale gives them, until something that moves comes
// near. Box2D moves a body through its broadphase tree whenever the body is given a pose, and a
// carried body is given a new one every step (and a new shape at every step of a scale
// animation); yet only a dynamic body can meet a static one, so a static trigger may lag behind
// its object while no dynamic shape is within reach of where it stands or where it is to go.
// Bodies with a solid shape always take their pose at once: the solver would see the lag.
#include <box2d/b2_collision.h>

#include <optional>
#include <vector>

#include "engine/core/Math.h"

class b2Body;

namespace engine {
class Collider2D;
}

namespace engine::physics {

class PoseLink;

class WaitingPoses {
 public:
  // `pose` has staged a pose for `body` in this step or an earlier one.
  void hold(b2Body& body, PoseLink& pose) { waiting_.push_back({&body, &pose}); }
  // Gives each body held in this step its staged pose and its colliders the shapes they wait for
  // when it carries a solid shape, or when one of `movers` (the boxes of the dynamic bodies'
  // shapes, as Box2D will meet them in this step) reaches the body's shapes where they stand or
  // where they are to be. Then forgets them all.
  void settle(const std::vector<b2AABB>& movers);
  // Gives the body its staged pose and its colliders the shapes they wait for, now.
  void settleNow(b2Body& body, PoseLink& pose);

 private:
  struct Waiting {
    b2Body* body;
    PoseLink* pose;
  };

  // Where the body's shapes are, in Box2D, and where they will be at `position` with the scales
  // they wait for, in one box; none when the body cannot wait (a solid shape, or one of a kind
  // that cannot tell its reach).
  static std::optional<b2AABB> reachOf(b2Body& body, Vec2 position);

  std::vector<Waiting> waiting_;
  std::vector<Collider2D*> reshaped_;
};

}  // namespace engine::physics
