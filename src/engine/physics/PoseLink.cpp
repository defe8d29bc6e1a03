#include "engine/physics/PoseLink.h"

#include <box2d/b2_body.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DMath.h"

namespace engine::physics {

void PoseLink::bind(const b2Body& body, const GameObject& object) {
  remember(body, object.position().xy(), object.rotation());
}

void PoseLink::push(b2Body& body, Vec2 objectPosition, float objectDegrees) {
  if (objectPosition == objectPosition_ && objectDegrees == objectDegrees_) return;
  body.SetTransform(toB2(objectPosition), toRadians(objectDegrees));
  remember(body, objectPosition, objectDegrees);
}

void PoseLink::pull(const b2Body& body, GameObject& object) {
  Vec2 position = fromB2(body.GetPosition());
  float radians = body.GetAngle();
  if (position == bodyPosition_ && radians == bodyRadians_) return;
  object.setPosition({position.x, position.y, object.transform.localPosition.z});
  object.setRotation(toDegrees(radians));
  remember(body, object.position().xy(), object.rotation());
}

void PoseLink::remember(const b2Body& body, Vec2 objectPosition, float objectDegrees) {
  objectPosition_ = objectPosition;
  objectDegrees_ = objectDegrees;
  bodyPosition_ = fromB2(body.GetPosition());
  bodyRadians_ = body.GetAngle();
}

}  // namespace engine::physics
