#pragma once
// Triggers on static bodies that their objects carry round (the pieces on a turning wheel) wait
// for their poses until something that moves comes near. Box2D moves a body through its
// broadphase tree whenever the body is given a pose, and a carried body is given a new one every
// step; yet only a dynamic body can meet a static one, so a static trigger may lag behind its
// object while no dynamic shape is within reach of either pose. Bodies with a solid shape always
// take their pose at once: the solver would see the lag.
#include <box2d/b2_collision.h>

#include <vector>

class b2Body;

namespace engine::physics {

class PoseLink;

class WaitingPoses {
 public:
  // `pose` has staged a pose for `body` in this step or an earlier one.
  void hold(b2Body& body, PoseLink& pose) { waiting_.push_back({&body, &pose}); }
  // Gives each body held in this step its staged pose when it carries a solid shape, or when one
  // of `movers` (the boxes of the dynamic bodies' shapes, as Box2D will meet them in this step)
  // reaches the body's shapes where the body stands or where it is to go. Then forgets them all.
  void settle(const std::vector<b2AABB>& movers);

 private:
  struct Waiting {
    b2Body* body;
    PoseLink* pose;
  };

  std::vector<Waiting> waiting_;
};

}  // namespace engine::physics
