#include "engine/physics/PoseLink.h"

#include <box2d/b2_body.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DMath.h"

namespace engine::physics {

void PoseLink::bind(const b2Body& body, const GameObject& object) { remember(body, object); }

void PoseLink::push(b2Body& body, const GameObject& object) {
  Vec2 position = object.position().xy();
  float degrees = object.rotation();
  if (position == objectPosition_ && degrees == objectDegrees_) return;
  body.SetTransform(toB2(position), toRadians(degrees));
  remember(body, object);
}

void PoseLink::pull(const b2Body& body, GameObject& object) {
  Vec2 position = fromB2(body.GetPosition());
  float radians = body.GetAngle();
  if (position == bodyPosition_ && radians == bodyRadians_) return;
  object.setPosition({position.x, position.y, object.transform.localPosition.z});
  object.setRotation(toDegrees(radians));
  remember(body, object);
}

void PoseLink::remember(const b2Body& body, const GameObject& object) {
  objectPosition_ = object.position().xy();
  objectDegrees_ = object.rotation();
  bodyPosition_ = fromB2(body.GetPosition());
  bodyRadians_ = body.GetAngle();
}

}  // namespace engine::physics
