/*
 * Keeps a box's unscaled size and turns it into a Box2D polygon when Collider2D asks for a
 * fixture. A refused size is logged and the one already held stays, so size_ is finite and not
 * negative.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DMath.h"

namespace engine {
namespace {

// Zero passes, because halfExtent raises it to the smallest extent when the shape is built.
bool usable(Vec2 size) { return std::isfinite(size.x) && std::isfinite(size.y) && size.x >= 0 && size.y >= 0; }

std::string describe(Vec2 size) { return "(" + std::to_string(size.x) + ", " + std::to_string(size.y) + ")"; }

// An object scaled to nothing (an apple popping in) still needs a shape Box2D can take.
float halfExtent(float size, float scale) { return std::max(std::abs(size * scale) * 0.5f, b2_linearSlop); }

}  // namespace

BoxCollider2D::BoxCollider2D(Vec2 size, Vec2 offset) : Collider2D(offset) {
  if (usable(size))
    size_ = size;
  else
    Log::error("a BoxCollider2D was given the size " + describe(size) + "; it takes (1, 1) instead");
}

void BoxCollider2D::setSize(Vec2 size) {
  if (!usable(size)) {
    Log::error("the BoxCollider2D on \"" + gameObject().name + "\" was given the size " + describe(size) +
               "; it keeps " + describe(size_));
    return;
  }
  // The size is stored first, as shapeChanged may build the new fixture from it at once.
  size_ = size;
  shapeChanged();
}

b2Fixture* BoxCollider2D::createFixture(b2Body& body, b2FixtureDef& def, Vec2 center, Vec2 scale) const {
  b2PolygonShape shape;
  // A size of 2 under a scale of -0.5 gives a half extent of 0.5, so mirroring keeps the box's
  // size. The angle is 0 because the body carries the rotation.
  shape.SetAsBox(halfExtent(size_.x, scale.x), halfExtent(size_.y, scale.y), physics::toB2(center), 0.0f);
  def.shape = &shape;
  // Box2D clones the shape, so the local one may go when this returns.
  return body.CreateFixture(&def);
}

}  // namespace engine
