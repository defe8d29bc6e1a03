#pragma once
// Keeps one b2Body and its object's transform in step: a pose that code gave the transform
// goes to the body before a step, a pose that the simulation gave the body comes back after.
#include "engine/core/Math.h"

class b2Body;

namespace engine {
class GameObject;
}

namespace engine::physics {

class PoseLink {
 public:
  // Takes the body's current pose as the one both sides agree on.
  void bind(const b2Body& body, const GameObject& object);
  // Moves the body to the object's world pose when that changed since the last sync; true when
  // it did. The caller passes the pose it already has: world matrices are the bulk of a step's
  // own cost.
  bool push(b2Body& body, Vec2 objectPosition, float objectDegrees);
  // Takes the object's world pose as the one the body is to have, without moving the body yet;
  // true while the body waits for a pose, from this call or an earlier one.
  bool stage(Vec2 objectPosition, float objectDegrees);
  // Moves the body to the staged pose, if one waits.
  void settle(b2Body& body);
  // The object's world position as last pushed or staged.
  Vec2 stagedPosition() const { return objectPosition_; }
  // Moves the object to the body's pose (position, angle in radians) when the simulation moved
  // the body since the last sync.
  void pull(Vec2 bodyPosition, float bodyRadians, GameObject& object);

 private:
  void remember(Vec2 bodyPosition, float bodyRadians, Vec2 objectPosition, float objectDegrees);

  // The object's world pose and the body's pose at the last sync; each side is compared with
  // its own value, so float round trips between the two never read as movement.
  Vec2 objectPosition_;
  float objectDegrees_ = 0;
  Vec2 bodyPosition_;
  float bodyRadians_ = 0;
  bool staged_ = false;
};

}  // namespace engine::physics
