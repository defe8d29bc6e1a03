#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_common.h>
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
      gravityScale_(other.gravityScale_),
      shapelessMass_(other.shapelessMass_) {}

void Rigidbody2D::setBodyType(BodyType type) {
  type_ = type;
  if (!body_) return;
  // A static body may still wait for its pose and its shapes; a moving one starts from them.
  world_->settleNow(*body_, pose_);
  if (body_->GetType() == toB2(type)) return;
  // Box2D forgets the pushes of the step when the type changes.
  stepForce_ = {};
  stepTorque_ = 0;
  body_->SetType(toB2(type));
  // Box2D drops the body's contacts and pairs its shapes anew when it next looks for contacts.
  // It looks at the start of a step only when some body was given a pose or a shape since the
  // last one, which carried triggers no longer are every step now that they wait. Given the pose
  // it has, the body meets what it stands in at the next step, whatever else moves.
  body_->SetTransform(body_->GetPosition(), body_->GetAngle());
  massChanged();
}

void Rigidbody2D::massChanged() {
  if (body_->GetFixtureList()) return;
  // Box2D leaves a dynamic body without shapes massless, and a massless body ignores gravity
  // and every push.
  if (body_->GetType() == b2_dynamicBody) {
    b2MassData shapeless{shapelessMass_.mass, {0, 0}, shapelessMass_.inertia};
    body_->SetMassData(&shapeless);
  }
  setAsideWhileShapeless();
}

void Rigidbody2D::setAsideWhileShapeless() {
  if (setAside_) return;
  pose_.settle(*body_);
  asideCentre_ = physics::fromB2(body_->GetWorldCenter());
  asideRadians_ = body_->GetAngle();
  body_->SetEnabled(false);
  setAside_ = true;
}

void Rigidbody2D::takeBackBeforeShape() {
  if (!setAside_) return;
  // Box2D looks for new contacts at the next step after both calls, as it does after the new
  // shape itself; nothing else notices the order.
  body_->SetTransform(physics::toB2(asideCentre_), asideRadians_);
  body_->SetEnabled(true);
  setAside_ = false;
}

// Box2D's island solver for a body alone, without contacts or joints, in its order of
// operations: velocities from gravity, the step's pushes and damping, then the positions
// within the largest move a step allows.
void Rigidbody2D::moveAside(float h, const b2Vec2& gravity) {
  const b2Body& body = *body_;
  if (body.GetType() == b2_staticBody) return;
  b2Vec2 v = body.GetLinearVelocity();
  float w = body.GetAngularVelocity();
  if (body.GetType() == b2_dynamicBody) {
    const float mass = body.GetMass();
    const float inverseMass = 1.0f / mass;
    const float inertia = body.GetInertia();  // about the centre, which is the body's origin here
    const float inverseInertia = inertia > 0.0f ? 1.0f / inertia : 0.0f;
    v += h * inverseMass * (body.GetGravityScale() * mass * gravity + physics::toB2(stepForce_));
    w += h * inverseInertia * stepTorque_;
    v *= 1.0f / (1.0f + h * body.GetLinearDamping());
    w *= 1.0f / (1.0f + h * body.GetAngularDamping());
  }
  const b2Vec2 translation = h * v;
  if (b2Dot(translation, translation) > b2_maxTranslationSquared) {
    const float ratio = b2_maxTranslation / translation.Length();
    v *= ratio;
  }
  const float rotation = h * w;
  if (rotation * rotation > b2_maxRotationSquared) {
    const float ratio = b2_maxRotation / b2Abs(rotation);
    w *= ratio;
  }
  b2Vec2 centre = physics::toB2(asideCentre_);
  centre += h * v;
  asideCentre_ = physics::fromB2(centre);
  asideRadians_ += h * w;
  body_->SetLinearVelocity(v);
  body_->SetAngularVelocity(w);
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

void Rigidbody2D::setShapelessMass(BodyMass mass) {
  if (!(std::isfinite(mass.mass) && mass.mass > 0 && std::isfinite(mass.inertia) && mass.inertia > 0)) {
    Log::error("the Rigidbody2D on \"" + gameObject().name + "\" was given a mass of " + std::to_string(mass.mass) +
               " and an inertia of " + std::to_string(mass.inertia) +
               " for when it has no shapes; both must be above 0");
    return;
  }
  shapelessMass_ = mass;
  if (body_) massChanged();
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
  if (mode == ForceMode::Force) {
    if (body_->GetType() == b2_dynamicBody) stepForce_ = stepForce_ + force;
    body_->ApplyForceToCenter(physics::toB2(force), true);
  } else
    body_->ApplyLinearImpulseToCenter(physics::toB2(force), true);
}

void Rigidbody2D::addTorque(float torque, ForceMode mode) {
  if (!std::isfinite(torque)) {
    Log::error("the Rigidbody2D on \"" + gameObject().name + "\" was given a non-finite torque; it was ignored");
    return;
  }
  if (!canPush("torque")) return;
  if (mode == ForceMode::Force) {
    if (body_->GetType() == b2_dynamicBody) stepTorque_ += torque;
    body_->ApplyTorque(torque, true);
  } else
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
  setAside_ = false;
  stepForce_ = {};
  stepTorque_ = 0;
  // Colliders that stay enabled go on colliding from bodies of their own.
  for (Collider2D* collider : carried) collider->attach();
}

// The object's world position and matrix are worked out by the operations of its position() and
// worldMatrix(), on its parent's world matrix kept from beforeStep: the same to the bit.
void Rigidbody2D::beforeStep() {
  const GameObject& object = gameObject();
  const GameObject* parent = object.parent();
  if (parent) stepParentWorld_ = parent->worldMatrix();
  stepParentWorldAt_ = world_->stepCount();
  const Vec2 local = object.transform.localPosition.xy();
  const Vec2 position = parent ? stepParentWorld_.apply(local) : local;
  if (type_ == BodyType::Static && !setAside_) {
    if (pose_.stage(position, object.rotation())) world_->holdPose(*body_, pose_);
    return;
  }
  if (pose_.push(*body_, position, object.rotation()) && setAside_) {
    asideCentre_ = physics::fromB2(body_->GetWorldCenter());
    asideRadians_ = body_->GetAngle();
  }
}

Affine2 Rigidbody2D::worldMatrixOfStep() const {
  const GameObject& object = gameObject();
  if (!object.parent() || !world_ || stepParentWorldAt_ != world_->stepCount()) return object.worldMatrix();
  return stepParentWorld_ * object.localMatrix();
}

void Rigidbody2D::afterStep(float seconds, const b2Vec2& gravity) {
  if (setAside_) moveAside(seconds, gravity);
  stepForce_ = {};
  stepTorque_ = 0;
  if (type_ == BodyType::Static) return;
  if (setAside_)
    pose_.pull(asideCentre_, asideRadians_, gameObject());
  else
    pose_.pull(physics::fromB2(body_->GetPosition()), body_->GetAngle(), gameObject());
}

void Rigidbody2D::abandon() {
  velocity_ = velocity();
  angularVelocity_ = angularVelocity();
  world_ = nullptr;
  body_ = nullptr;
  setAside_ = false;
}

}  // namespace engine
