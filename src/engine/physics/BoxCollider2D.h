#pragma once
// A rectangle collider: the stuck knives' blades, the flying knife, the target's pieces.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
 public:
  explicit BoxCollider2D(Vec2 size = {1, 1}, Vec2 offset = {});

  Vec2 size() const { return size_; }
  // Negative or non-finite sizes are refused with a log line.
  void setSize(Vec2 size);

  std::unique_ptr<Component> clone() const override { return std::make_unique<BoxCollider2D>(*this); }

 protected:
  b2Fixture* createFixture(b2Body& body, b2FixtureDef& def, Vec2 center, Vec2 scale) const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace engine
