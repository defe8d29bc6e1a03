#pragma once
// Small 2D/3D value types and the 2D affine transform used by the scene graph.
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  constexpr float squaredLength() const { return x * x + y * y; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float squaredLength() const { return x * x + y * y + z * z; }
};

// Moves `current` toward `target` by at most `maxDistance`, landing exactly on it when closer.
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance);

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

// The cosine and sine of a turn given in degrees, as a matrix built from it uses them.
struct Turn {
  float cosine = 1, sine = 0;
  static Turn ofDegrees(float degrees);
};

// A 2D affine map: [a c tx; b d ty]. Composition is parent * child.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2 fromTRS(Vec2 translation, float degrees, Vec2 scale);
  // Inline with the product and the scale: the physics step asks for them for every carried
  // body, and each is a handful of operations (the same ones, to the bit, wherever inlined).
  static Affine2 fromTRS(Vec2 translation, Turn turn, Vec2 scale) {
    return {turn.cosine * scale.x, turn.sine * scale.x, -turn.sine * scale.y, turn.cosine * scale.y, translation.x,
            translation.y};
  }
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2 inverse() const;
  // Rotation in degrees and scale that this map applies (shear, if any, is dropped).
  float rotationDegrees() const;
  Vec2 scale() const {
    const float sx = std::sqrt(a * a + b * b);
    const float determinant = a * d - b * c;
    const float sy = sx == 0.0f ? std::sqrt(c * c + d * d) : determinant / sx;
    return {sx, sy};
  }
};

}  // namespace engine
