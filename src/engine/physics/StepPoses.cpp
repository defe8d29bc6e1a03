/*
 * Works out world poses by recursion up the parent chain, storing each ancestor on first use so
 * that siblings share it. Stored poses go stale once objects move, until clear.
 */
#include "engine/physics/StepPoses.h"

#include "engine/core/GameObject.h"

namespace engine::physics {

Affine2 StepPoses::worldMatrix(const GameObject& object) {
  const Affine2 local = object.localMatrix();
  return object.parent() ? of(*object.parent()).world * local : local;
}

float StepPoses::rotation(const GameObject& object) {
  const float parentDegrees = object.parent() ? of(*object.parent()).degrees : 0.0f;
  return parentDegrees + object.transform.localEulerAngles.z;
}

Affine2 StepPoses::parentWorldMatrix(const GameObject& object) { return of(*object.parent()).world; }

const StepPoses::Pose& StepPoses::of(const GameObject& object) {
  // A handful of parents a step: the target, the holders of its pre-placed knives.
  for (const auto& [known, pose] : known_)
    if (known == &object) return pose;
  // The matrix comes first and stores the parent, so rotation finds it already known; ancestors
  // therefore precede their children in the list.
  const Pose pose{worldMatrix(object), rotation(object)};
  known_.emplace_back(&object, pose);
  return known_.back().second;
}

}  // namespace engine::physics
