#pragma once
// Conversions between the engine's vectors and angles and Box2D's.
#include <box2d/b2_math.h>

#include "engine/core/Math.h"

namespace engine::physics {

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }
inline float toRadians(float degrees) { return degrees * kDegreesToRadians; }
inline float toDegrees(float radians) { return radians / kDegreesToRadians; }

}  // namespace engine::physics
