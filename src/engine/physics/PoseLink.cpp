/*
 * Keeps a transform and its b2Body in step by comparing each side with the value that side had at
 * the last sync. Toward the body, stage records a pose and settle applies it, while push does both
 * at once. Toward the object, pull writes the body's pose.
 */
#include "engine/physics/PoseLink.h"

#include <box2d/b2_body.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DMath.h"

namespace engine::physics {

void PoseLink::bind(const b2Body& body, const GameObject& object) {
  remember(fromB2(body.GetPosition()), body.GetAngle(), object.position().xy(), object.rotation());
}

bool PoseLink::push(b2Body& body, Vec2 objectPosition, float objectDegrees) {
  if (!stage(objectPosition, objectDegrees)) return false;
  settle(body);
  return true;
}

bool PoseLink::stage(Vec2 objectPosition, float objectDegrees) {
  // The comparison is exact. Repeating a pose returns true until settle has run, then false.
  if (objectPosition == objectPosition_ && objectDegrees == objectDegrees_) return staged_;
  objectPosition_ = objectPosition;
  objectDegrees_ = objectDegrees;
  staged_ = true;
  return true;
}

void PoseLink::settle(b2Body& body) {
  if (!staged_) return;
  body.SetTransform(toB2(objectPosition_), toRadians(objectDegrees_));
  // The body's values are read back after the conversion to radians, so pull sees a difference
  // only if the body changed since.
  remember(fromB2(body.GetPosition()), body.GetAngle(), objectPosition_, objectDegrees_);
  staged_ = false;
}

void PoseLink::pull(Vec2 bodyPosition, float bodyRadians, GameObject& object) {
  if (bodyPosition == bodyPosition_ && bodyRadians == bodyRadians_) return;
  const GameObject::WorldPose placed =
      object.placeInWorld({bodyPosition.x, bodyPosition.y, object.transform.localPosition.z}, toDegrees(bodyRadians));
  remember(bodyPosition, bodyRadians, placed.position, placed.degrees);
}

void PoseLink::remember(Vec2 bodyPosition, float bodyRadians, Vec2 objectPosition, float objectDegrees) {
  objectPosition_ = objectPosition;
  objectDegrees_ = objectDegrees;
  bodyPosition_ = bodyPosition;
  bodyRadians_ = bodyRadians;
  staged_ = false;
}

}  // namespace engine::physics
