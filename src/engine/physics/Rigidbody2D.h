#pragma once
// Puts its object under the physics simulation: a Box2D body at the object's world pose that
// carries the object's colliders. Code may still move the object; the body follows it, and a
// body that the simulation moves writes its pose back to the object after each step.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/BodyMass.h"
#include "engine/physics/PoseLink.h"

class b2Body;
struct b2Vec2;

namespace engine {

class Collider2D;
class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };

// Force: a continuous push that acts during the next physics step only.
// Impulse: a change of momentum now.
enum class ForceMode { Force, Impulse };

class Rigidbody2D : public Behaviour<Rigidbody2D> {
 public:
  explicit Rigidbody2D(BodyType type = BodyType::Dynamic);
  // The copy keeps the settings and the current motion, never the body.
  Rigidbody2D(const Rigidbody2D& other);

  BodyType bodyType() const { return type_; }
  void setBodyType(BodyType type);
  Vec2 velocity() const;  // world units per second
  void setVelocity(Vec2 velocity);
  float angularVelocity() const;  // degrees per second, counter-clockwise
  void setAngularVelocity(float degreesPerSecond);
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  // From the colliders' areas at density 1 (a dynamic body without any weighs as a unit
  // square, or as setShapelessMass says); 0 while the body is not in a physics world.
  float mass() const;
  float inertia() const;  // about the centre of mass
  // What the body weighs while it has no shapes, in place of a unit square: a body that meets
  // nothing may still have to tumble like the thing it shows (massOfBox gives a box's figures).
  // Shapes, while it has any, weigh it by their areas instead.
  void setShapelessMass(BodyMass mass);

  // Only dynamic bodies respond. Torque is in Box2D's units (mass * length^2 / s^2).
  void addForce(Vec2 force, ForceMode mode = ForceMode::Force);
  void addTorque(float torque, ForceMode mode = ForceMode::Force);

  // Whether the body is in a physics world now (the component is enabled on a shown object).
  bool inWorld() const { return body_ != nullptr; }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  friend class Collider2D;

  // False (with a log line) when the body cannot take a push now.
  bool canPush(const char* what) const;
  // Called whenever Box2D recomputed the mass from the shapes.
  void massChanged();
  void beforeStep();
  // The object's world matrix, on its parent's as beforeStep found it in the world's latest step:
  // the colliders it carries read it in the same step, when nothing has moved the parent since.
  Affine2 worldMatrixOfStep() const;
  // After Box2D's step: moves a body set aside, forgets the step's pushes, writes the pose back.
  void afterStep(float seconds, const b2Vec2& gravity);
  void abandon();

  // A body without shapes meets nothing, yet Box2D would solve it as an island of its own every
  // step (and time each solve on the clock). Such a body is set aside (disabled in Box2D, which
  // skips it, where it keeps its place among the bodies) and moved here by the same arithmetic
  // as Box2D's solver, its pose kept here meanwhile; it goes back just before it takes a shape.
  void setAsideWhileShapeless();
  void takeBackBeforeShape();
  void moveAside(float seconds, const b2Vec2& gravity);

  BodyType type_;
  Vec2 velocity_;
  float angularVelocity_ = 0;
  float gravityScale_ = 1;
  BodyMass shapelessMass_{1.0f, 1.0f / 6.0f};  // a unit square's

  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  physics::PoseLink pose_;
  Affine2 stepParentWorld_;  // the parent's world matrix before the step numbered stepParentWorldAt_
  unsigned long stepParentWorldAt_ = 0;
  // The force and torque of this step's pushes, which Box2D adds up too but does not show.
  Vec2 stepForce_;
  float stepTorque_ = 0;
  bool setAside_ = false;
  Vec2 asideCentre_;  // the pose while set aside: the centre of mass is the origin then
  float asideRadians_ = 0;
};

}  // namespace engine
