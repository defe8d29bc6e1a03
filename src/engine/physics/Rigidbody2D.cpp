#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

b2BodyType toB2(BodyType type) {
  switch (type) {
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Static:
      return b2_staticBody;
    case BodyType::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

Rigidbody2D::Rigidbody2D(BodyType type) : type_(type) {}

Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Behaviour(other),
      type_(other.type_),
      velocity_(other.velocity()),
      angularVelocity_(other.angularVelocity()),
      gravityScale_(other.gravityScale_) {}

void Rigidbody2D::setBodyType(BodyType type) {
  type_ = type;
  if (!body_) return;
  body_->SetType(toB2(type));
  massChanged();
}

void Rigidbody2D::massChanged() {
  // Box2D leaves a dynamic body without shapes massless, and a massless body ignores gravity
  // and every push.
  if (body_->GetType() != b2_dynamicBody || body_->GetFixtureList()) return;
  b2MassData unitSquare{1.0f, {0, 0}, 1.0f / 6.0f};
  body_->SetMassData(&unitSquare);
}

Vec2 Rigidbody2D::velocity() const { return body_ ? physics::fromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::setVelocity(Vec2 velocity) {
  if (!finite(velocity)) {
    Log::error("the Rigidbody2D on \"" + gameObject().name + "\" was given a non-finite velocity; it is unchanged");
    return;
  }
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity(physics::toB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? physics::toDegrees(body_->GetAngularVelocity()) : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  if (!std::isfinite(degreesPerSecond)) {
    Log::error("the Rigidbody2D on \"" + gameObject().name +
               "\" was given a non-finite angular velocity; it is unchanged");
    return;
  }
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(physics::toRadians(degreesPerSecond));
}

void Rigidbody2D::setGravityScale(float scale) {
  if (!std::isfinite(scale)) {
    Log::error("the Rigidbody2D on \"" + gameObject().name +
               "\" was given a non-finite gravity scale; it is unchanged");
    return;
  }
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

float Rigidbody2D::mass() const { return body_ ? body_->GetMass() : 0.0f; }

float Rigidbody2D::inertia() const {
  if (!body_) return 0.0f;
  b2Vec2 center = body_->GetLocalCenter();
  return body_->GetInertia() - body_->GetMass() * b2Dot(center, center);
}

bool Rigidbody2D::canPush(const char* what) const {
  if (body_) return true;
  Log::warning(std::string("the Rigidbody2D on \"") + gameObject().name + "\" is not in a physics world; the " + what +
               " was ignored");
  return false;
}

void Rigidbody2D::addForce(Vec2 force, ForceMode mode) {
  if (!finite(force)) {
    Log::error("the Rigidbody2D on \"" + gameObject().name + "\" was given a non-finite force; it was ignored");
    return;
  }
  if (!canPush("force")) return;
  // Box2D clears accumulated forces after every step, which is what makes a Force last one step.
  if (mode == ForceMode::Force)
    body_->ApplyForceToCenter(physics::toB2(force), true);
  else
    body_->ApplyLinearImpulseToCenter(physics::toB2(force), true);
}

void Rigidbody2D::addTorque(float torque, ForceMode mode) {
  if (!std::isfinite(torque)) {
    Log::error("the Rigidbody2D on \"" + gameObject().name + "\" was given a non-finite torque; it was ignored");
    return;
  }
  if (!canPush("torque")) return;
  if (mode == ForceMode::Force)
    body_->ApplyTorque(torque, true);
  else
    body_->ApplyAngularImpulse(torque, true);
}

void Rigidbody2D::onEnable() {
  world_ = PhysicsWorld::current();
  if (!world_) {
    Log::warning("the Rigidbody2D on \"" + gameObject().name + "\" has no physics world to join; it will not move");
    return;
  }
  for (const auto& component : gameObject().components()) {
    auto* other = componentAs<Rigidbody2D>(*component);
    if (other && other != this && other->inWorld()) {
      Log::error("\"" + gameObject().name + "\" has more than one Rigidbody2D; only the first one is simulated");
      world_ = nullptr;
      return;
    }
  }
  b2BodyDef def;
  def.type = toB2(type_);
  def.position = physics::toB2(gameObject().position().xy());
  def.angle = physics::toRadians(gameObject().rotation());
  def.linearVelocity = physics::toB2(velocity_);
  def.angularVelocity = physics::toRadians(angularVelocity_);
  def.gravityScale = gravityScale_;
  body_ = world_->box2d().CreateBody(&def);
  massChanged();
  pose_.bind(*body_, gameObject());
  world_->add(*this);
  // Colliders that were enabled first made bodies of their own; they move onto this one.
  for (const auto& component : gameObject().components())
    if (auto* collider = componentAs<Collider2D>(*component); collider && collider->inWorld()) {
      collider->detach();
      collider->attach();
    }
}

void Rigidbody2D::onDisable() {
  if (!body_) {
    world_ = nullptr;
    return;
  }
  velocity_ = velocity();
  angularVelocity_ = angularVelocity();
  std::vector<Collider2D*> carried;
  for (const auto& component : gameObject().components())
    if (auto* collider = componentAs<Collider2D>(*component); collider && collider->rigidbody_ == this) {
      collider->detach();
      carried.push_back(collider);
    }
  world_->remove(*this);
  world_->box2d().DestroyBody(body_);
  body_ = nullptr;
  world_ = nullptr;
  // Colliders that stay enabled go on colliding from bodies of their own.
  for (Collider2D* collider : carried) collider->attach();
}

void Rigidbody2D::beforeStep() { pose_.push(*body_, gameObject().position().xy(), gameObject().rotation()); }

void Rigidbody2D::afterStep() {
  if (type_ != BodyType::Static) pose_.pull(*body_, gameObject());
}

void Rigidbody2D::abandon() {
  velocity_ = velocity();
  angularVelocity_ = angularVelocity();
  world_ = nullptr;
  body_ = nullptr;
}

}  // namespace engine
