#pragma once
// The world poses of the objects that carry bodies, worked out once for the pushes before a
// step, while nothing moves: the stuck knives share the turning target as their parent, and
// each would otherwise walk its ancestors for the same matrix. Each pose comes out of the same
// operations as GameObject::worldMatrix() and rotation(), so it is the same to the bit.
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace engine::physics {

class StepPoses {
 public:
  // Forgets every pose: objects may have moved since they were worked out.
  void clear() { known_.clear(); }
  // The object's world matrix and world angle in degrees, as worldMatrix() and rotation() give them.
  Affine2 worldMatrix(const GameObject& object);
  float rotation(const GameObject& object);
  // The parent's world matrix, kept for the rest of the pushes; the object must have a parent.
  Affine2 parentWorldMatrix(const GameObject& object);

 private:
  struct Pose {
    Affine2 world;
    float degrees = 0;
  };
  const Pose& of(const GameObject& object);

  std::vector<std::pair<const GameObject*, Pose>> known_;
};

}  // namespace engine::physics
