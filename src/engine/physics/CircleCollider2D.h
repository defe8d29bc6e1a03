#pragma once
// A round collider: apples on the rim, round obstacles.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
 public:
  explicit CircleCollider2D(float radius = 0.5f, Vec2 offset = {});

  float radius() const { return radius_; }
  // Negative or non-finite radii are refused with a log line.
  void setRadius(float radius);

  std::unique_ptr<Component> clone() const override { return std::make_unique<CircleCollider2D>(*this); }

 protected:
  // Under uneven scale the circle takes the larger of the two.
  b2Fixture* createFixture(b2Body& body, b2FixtureDef& def, Vec2 center, Vec2 scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
