#pragma once
// How heavy a body is and how hard it is to turn.
#include "engine/core/Math.h"

namespace engine {

struct BodyMass {
  float mass;
  float inertia;  // about the centre of mass
};

// What a box of `size` centred on its body weighs at density 1: the figures that a
// BoxCollider2D of that size gives an unscaled body, to the bit.
BodyMass massOfBox(Vec2 size);

}  // namespace engine
