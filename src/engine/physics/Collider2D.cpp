/*
 * Ties a collider's settings to one Box2D fixture. Enabling picks the body, either that of a
 * rigidbody on the same object or a new static one, and builds the fixture on it; disabling undoes
 * this. A change of shape replaces the fixture and raises its generation. Before a step,
 * beforeStep compares the object's world scale with the one built in and either rebuilds or, for a
 * trigger on a static body, notes the scale for settleShape to apply later. fixture_ being set is
 * what counts as being in the world.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// World scale is recomputed from rotated matrices every step, so it wobbles in the last bits
// while a parent turns; only a real change of scale may rebuild the shape.
bool sameScale(Vec2 a, Vec2 b) {
  // The margin is 0.0001 for scales up to 1 and grows in proportion above that: at 4 it is 0.0004.
  auto close = [](float x, float y) { return std::abs(x - y) <= 1e-4f * std::max(1.0f, std::abs(x)); };
  return close(a.x, b.x) && close(a.y, b.y);
}

// How far a shape reaches from its body's origin, whatever the body's angle; below 0 for kinds
// of shape this does not know.
float reachFromOrigin(const b2Shape& shape) {
  // The farthest point of a circle lies beyond its centre: a centre 3 from the origin with a
  // radius of 1 reaches 4.
  if (shape.GetType() == b2Shape::e_circle)
    return static_cast<const b2CircleShape&>(shape).m_p.Length() + shape.m_radius;
  if (shape.GetType() != b2Shape::e_polygon) return -1.0f;
  const auto& polygon = static_cast<const b2PolygonShape&>(shape);
  float farthest = 0;
  for (int i = 0; i < polygon.m_count; ++i) farthest = std::max(farthest, polygon.m_vertices[i].Length());
  // Box2D gives polygons a thin skin, their m_radius, which counts towards the reach.
  return farthest + shape.m_radius;
}

// A rigidbody that is not in the world is passed over, and the collider then gets a static body of
// its own.
Rigidbody2D* rigidbodyInWorld(const GameObject& object) {
  for (const auto& component : object.components())
    if (auto* rigidbody = componentAs<Rigidbody2D>(*component); rigidbody && rigidbody->inWorld()) return rigidbody;
  return nullptr;
}

std::uint64_t nextSerial = 0;

}  // namespace

Collider2D::Collider2D(Vec2 offset) : serial_(nextSerial++) {
  if (std::isfinite(offset.x) && std::isfinite(offset.y))
    offset_ = offset;
  else
    Log::error("a collider was given a non-finite offset; it is centred on its object instead");
}

// The copy takes a new serial, so it comes after its original in the order of making. Its world,
// body and fixture start out null.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other), trigger_(other.trigger_), offset_(other.offset_), serial_(nextSerial++) {}

void Collider2D::setTrigger(bool trigger) {
  if (trigger == trigger_) return;
  // A new fixture also means a new generation, so begins found under the old setting no longer
  // match.
  trigger_ = trigger;
  shapeChanged();
}

void Collider2D::setOffset(Vec2 offset) {
  if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) {
    Log::error("the collider on \"" + gameObject().name + "\" was given a non-finite offset; the offset is unchanged");
    return;
  }
  offset_ = offset;
  shapeChanged();
}

void Collider2D::onEnable() { attach(); }

void Collider2D::onDisable() { detach(); }

void Collider2D::shapeChanged() {
  if (inWorld()) rebuildFixture();
}

// detach leaves generation_ as it is, so a begin from before the collider left and came back does
// not match either.
bool Collider2D::reportsFor(std::uint32_t generation) const {
  return inWorld() && generation == generation_ && isActiveAndEnabled();
}

void Collider2D::attach() {
  // Calling this twice does no harm: a collider that has its fixture is left alone.
  if (inWorld() || !isActiveAndEnabled()) return;
  world_ = PhysicsWorld::current();
  if (!world_) {
    Log::warning("the collider on \"" + gameObject().name + "\" has no physics world to join; it will not collide");
    return;
  }
  rigidbody_ = rigidbodyInWorld(gameObject());
  if (!rigidbody_) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = physics::toB2(gameObject().position().xy());
    def.angle = physics::toRadians(gameObject().rotation());
    ownBody_ = world_->box2d().CreateBody(&def);
    pose_.bind(*ownBody_, gameObject());
  }
  rebuildFixture();
  world_->add(*this);
}

void Collider2D::detach() {
  if (!inWorld()) return;
  // Destroying a body of its own takes the fixture with it. A rigidbody's body stays, so there
  // only the fixture goes and the rigidbody is told of the change.
  if (ownBody_) {
    world_->box2d().DestroyBody(ownBody_);
  } else {
    rigidbody_->body_->DestroyFixture(fixture_);
    rigidbody_->massChanged();
  }
  world_->remove(*this);
  world_ = nullptr;
  fixture_ = nullptr;
  waitingScale_.reset();
  ownBody_ = nullptr;
  rigidbody_ = nullptr;
}

void Collider2D::rebuildFixture() {
  if (rigidbody_) rigidbody_->takeBackBeforeShape();
  b2Body& body = ownBody_ ? *ownBody_ : *rigidbody_->body_;
  if (fixture_) body.DestroyFixture(fixture_);
  b2FixtureDef def;
  def.isSensor = trigger_;
  def.density = 1.0f;
  // Collider2D::of reads this pointer back, so it has to be set before the fixture is made.
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  builtScale_ = gameObject().lossyScale();
  // The offset is scaled but not turned, as the body carries the rotation: an offset of (1, 0) at
  // scale (2, 2) gives (2, 0).
  Vec2 center{offset_.x * builtScale_.x, offset_.y * builtScale_.y};
  fixture_ = createFixture(body, def, center, builtScale_);
  builtReach_ = reachFromOrigin(*fixture_->GetShape());
  // The new fixture has the scale of this moment, so a scale noted earlier no longer matters.
  waitingScale_.reset();
  ++generation_;
}

Collider2D& Collider2D::of(b2Fixture& fixture) { return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer); }

// A solid shape does not wait, nor does a trigger on a rigidbody that is not Static or is set
// aside.
bool Collider2D::waitsForMovers() const {
  if (!trigger_) return false;
  if (ownBody_) return true;
  return rigidbody_->type_ == BodyType::Static && !rigidbody_->setAside_;
}

std::optional<float> Collider2D::reachWhenSettled() const {
  if (!trigger_ || builtReach_ < 0) return std::nullopt;
  if (!waitingScale_) return builtReach_;
  // Every point of a box or a circle moves out at most by the larger ratio of the new scale to
  // the one it was built at; the smallest size a shape takes only ever makes it larger than that.
  const float ratio = std::max(std::abs(waitingScale_->x) / std::abs(builtScale_.x),
                               std::abs(waitingScale_->y) / std::abs(builtScale_.y));
  // A shape built at scale 0 on an axis that now has 2 gives an infinite ratio, which bounds
  // nothing.
  if (!std::isfinite(ratio)) return std::nullopt;
  // A reach of 1.5 built at scale 1 becomes 3 for a waiting scale of 2, but stays 1.5 for one of
  // 0.5, so the result still covers the old shape, which is in place until it settles.
  return builtReach_ * std::max(1.0f, ratio);
}

void Collider2D::settleShape() {
  if (waitingScale_) rebuildFixture();
}

// Compares with the scale the fixture was built at, not with that of the last step, so slow growth
// adds up until it passes the margin.
void Collider2D::beforeStep() {
  const bool carried = rigidbody_ && rigidbody_->world_ == world_;
  const Affine2 world = carried ? rigidbody_->worldMatrixOfStep() : gameObject().worldMatrix();
  const Vec2 scale = world.scale();
  if (sameScale(scale, builtScale_)) {
    // The scale may have come back to the built one while it waited; then there is nothing left to
    // apply.
    waitingScale_.reset();
  } else if (waitsForMovers()) {
    waitingScale_ = scale;
    if (!ownBody_) world_->holdPose(*rigidbody_->body_, rigidbody_->pose_);
  } else {
    rebuildFixture();
  }
  // stage comes first in the condition so that it runs on every step for a body of its own, even
  // when a waiting scale alone would hold the pose.
  if (ownBody_ && (pose_.stage({world.tx, world.ty}, gameObject().rotation()) || waitingScale_))
    world_->holdPose(*ownBody_, pose_);
}

// Forgets the world without a call to Box2D, where detach destroys the body or the fixture. With
// fixture_ null, a later detach does nothing.
void Collider2D::abandon() {
  world_ = nullptr;
  fixture_ = nullptr;
  ownBody_ = nullptr;
  rigidbody_ = nullptr;
}

}  // namespace engine
