/*
 * Keeps a circle's unscaled radius and turns it into a Box2D circle when Collider2D asks for a
 * fixture. A refused radius is logged and the one already held stays, so radius_ is finite and not
 * negative.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DMath.h"

namespace engine {
namespace {

// Zero passes, because createFixture raises it to b2_linearSlop. NaN and infinity do not.
bool usable(float radius) { return std::isfinite(radius) && radius >= 0; }

}  // namespace

CircleCollider2D::CircleCollider2D(float radius, Vec2 offset) : Collider2D(offset) {
  if (usable(radius))
    radius_ = radius;
  else
    Log::error("a CircleCollider2D was given the radius " + std::to_string(radius) + "; it takes 0.5 instead");
}

void CircleCollider2D::setRadius(float radius) {
  if (!usable(radius)) {
    Log::error("the CircleCollider2D on \"" + gameObject().name + "\" was given the radius " + std::to_string(radius) +
               "; it keeps " + std::to_string(radius_));
    return;
  }
  // The radius is stored first, as shapeChanged may build the new fixture from it at once.
  radius_ = radius;
  shapeChanged();
}

// A radius of 0.5 under the scale (2, -3) becomes 1.5: the signs are dropped and the larger factor
// counts for both axes.
b2Fixture* CircleCollider2D::createFixture(b2Body& body, b2FixtureDef& def, Vec2 center, Vec2 scale) const {
  b2CircleShape shape;
  shape.m_p = physics::toB2(center);
  // An object scaled to nothing (an apple popping in) still needs a shape Box2D can take.
  shape.m_radius = std::max(radius_ * std::max(std::abs(scale.x), std::abs(scale.y)), b2_linearSlop);
  // Box2D clones the shape, so a local one is enough.
  def.shape = &shape;
  return body.CreateFixture(&def);
}

}  // namespace engine
