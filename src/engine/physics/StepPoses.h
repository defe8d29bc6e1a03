#pragma once
// World poses of objects while a physics step pushes them to their bodies. The world matrix and
// angle of the parent of the object asked about last are kept: the colliders on the knives stuck
// in one target share that parent, and world matrices are the bulk of a step's own cost. The
// results are the very values GameObject's own world pose gives; they hold while no transform
// changes, as from the start of a step's pushes to the Box2D step.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace engine::physics {

class StepPoses {
 public:
  Affine2 worldMatrix(const GameObject& object);
  Vec2 position(const GameObject& object);
  float rotation(const GameObject& object);  // degrees

 private:
  void useParent(const GameObject& parent);

  const GameObject* parent_ = nullptr;
  Affine2 parentMatrix_;
  float parentDegrees_ = 0;
};

}  // namespace engine::physics
