#include "engine/physics/StepPoses.h"

#include "engine/core/GameObject.h"

namespace engine::physics {

void StepPoses::useParent(const GameObject& parent) {
  if (&parent == parent_) return;
  parent_ = &parent;
  parentMatrix_ = parent.worldMatrix();
  parentDegrees_ = parent.rotation();
}

Affine2 StepPoses::worldMatrix(const GameObject& object) {
  Affine2 local = object.localMatrix();
  if (!object.parent()) return local;
  useParent(*object.parent());
  return parentMatrix_ * local;
}

Vec2 StepPoses::position(const GameObject& object) {
  Vec2 local = object.transform.localPosition.xy();
  if (!object.parent()) return local;
  useParent(*object.parent());
  return parentMatrix_.apply(local);
}

float StepPoses::rotation(const GameObject& object) {
  float parentDegrees = 0.0f;
  if (object.parent()) {
    useParent(*object.parent());
    parentDegrees = parentDegrees_;
  }
  return parentDegrees + object.transform.localEulerAngles.z;
}

}  // namespace engine::physics
