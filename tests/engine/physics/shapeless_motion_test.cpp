// A body without shapes is moved by the engine instead of Box2D's solver: step for step it must
// end up exactly where Box2D would have put it, bit for bit, pushes, limits and all. The
// reference is the same body in a Box2D world of its own.
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "PhysicsTestKit.h"
#include "engine/physics/BodyMass.h"
#include "engine/physics/Box2DMath.h"

namespace physics_test {
namespace {

using engine::BodyType;
using engine::BoxCollider2D;
using engine::ForceMode;
using engine::GameObject;
using engine::Rigidbody2D;
using engine::Scene;
using engine::physics::toRadians;

constexpr int kSteps = 150;
constexpr Vec2 kBox{0.5f, 0.5f};

// The engine's body and its Box2D twin, and what happens to both before a step.
struct Twins {
  Rigidbody2D& engineBody;
  GameObject& object;
  b2Body& reference;
};
using BeforeStep = std::function<void(Twins& twins, int step)>;

struct Flight {
  const char* what;
  BodyType type;
  float gravityScale;
  Vec2 velocity;
  float degreesPerSecond;
  bool startsWithABox;
  BeforeStep beforeStep;
  // The engine's body is weighed as this box without having it; Box2D's twin has it, as a trigger.
  std::optional<Vec2> weighedAs = std::nullopt;
};

void addReferenceBox(b2Body& body, Vec2 size = kBox, bool trigger = false) {
  b2PolygonShape shape;
  shape.SetAsBox(size.x / 2, size.y / 2, {0, 0}, 0.0f);
  b2FixtureDef def;
  def.shape = &shape;
  def.density = 1.0f;
  def.isSensor = trigger;
  body.CreateFixture(&def);
}

// What the engine gives a dynamic body that has no shapes.
void weighAsUnitSquare(b2Body& body) {
  if (body.GetType() != b2_dynamicBody || body.GetFixtureList()) return;
  b2MassData unitSquare{1.0f, {0, 0}, 1.0f / 6.0f};
  body.SetMassData(&unitSquare);
}

b2BodyType toB2(BodyType type) {
  return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

class ShapelessFlights : public ::testing::TestWithParam<Flight> {};

TEST_P(ShapelessFlights, FollowBox2DExactly) {
  const Flight& flight = GetParam();
  auto harness = boot([&](Scene& scene) {
    GameObject& block = addObject(scene, "Block", {1, 5});
    block.transform.localEulerAngles.z = 30;
    auto& body = block.addComponent<Rigidbody2D>(flight.type);
    body.setGravityScale(flight.gravityScale);
    body.setVelocity(flight.velocity);
    body.setAngularVelocity(flight.degreesPerSecond);
    if (flight.startsWithABox) block.addComponent<BoxCollider2D>(kBox);
    if (flight.weighedAs) body.setShapelessMass(engine::massOfBox(*flight.weighedAs));
  });
  GameObject& block = *harness.scene().find("Block");

  b2World referenceWorld(engine::physics::toB2(engine::PhysicsWorld::kGravity));
  referenceWorld.SetAllowSleeping(false);
  b2BodyDef def;
  def.type = toB2(flight.type);
  def.position = {1, 5};
  def.angle = toRadians(30);
  def.linearVelocity = engine::physics::toB2(flight.velocity);
  def.angularVelocity = toRadians(flight.degreesPerSecond);
  def.gravityScale = flight.gravityScale;
  b2Body& reference = *referenceWorld.CreateBody(&def);
  if (flight.startsWithABox) addReferenceBox(reference);
  if (flight.weighedAs) addReferenceBox(reference, *flight.weighedAs, true);
  weighAsUnitSquare(reference);

  Twins twins{*block.getComponent<Rigidbody2D>(), block, reference};
  for (int step = 0; step < kSteps; ++step) {
    if (flight.beforeStep) flight.beforeStep(twins, step);
    steps(harness, 1);
    referenceWorld.Step(engine::Time::kFixedDeltaTime, engine::PhysicsWorld::kVelocityIterations,
                        engine::PhysicsWorld::kPositionIterations);
    ASSERT_EQ(block.position().xy(), engine::physics::fromB2(reference.GetPosition())) << "after step " << step;
    ASSERT_EQ(block.rotation(), engine::physics::toDegrees(reference.GetAngle())) << "after step " << step;
    ASSERT_EQ(twins.engineBody.velocity(), engine::physics::fromB2(reference.GetLinearVelocity()))
        << "after step " << step;
    ASSERT_EQ(twins.engineBody.angularVelocity(), engine::physics::toDegrees(reference.GetAngularVelocity()))
        << "after step " << step;
  }
}

void pushes(Twins& twins, int step) {
  b2Body& reference = twins.reference;
  if (step % 7 == 0) {
    twins.engineBody.addForce({3, -1});
    reference.ApplyForceToCenter({3, -1}, true);
  }
  if (step % 5 == 0) {
    twins.engineBody.addTorque(-2);
    reference.ApplyTorque(-2, true);
  }
  if (step == 20) {
    twins.engineBody.addForce({-1, 4}, ForceMode::Impulse);
    reference.ApplyLinearImpulseToCenter({-1, 4}, true);
  }
  if (step == 30) {
    twins.engineBody.addTorque(1.5f, ForceMode::Impulse);
    reference.ApplyAngularImpulse(1.5f, true);
  }
}

// Code moves the object now and then, as the game puts a knife back; the body goes on from there.
void movedByCode(Twins& twins, int step) {
  if (step % 40 != 10) return;
  twins.object.setPosition({-2, 8, 0});
  twins.object.setRotation(-45);
  twins.reference.SetTransform({-2, 8}, toRadians(-45));
}

// The box goes at step 10, so that the body flies without a shape, and a new one comes at 60.
void losesItsBoxThenGetsOne(Twins& twins, int step) {
  if (step == 10) {
    twins.object.removeComponent(*twins.object.getComponent<BoxCollider2D>());
    twins.reference.DestroyFixture(twins.reference.GetFixtureList());
    weighAsUnitSquare(twins.reference);
  }
  if (step == 60) {
    twins.object.addComponent<BoxCollider2D>(kBox);
    addReferenceBox(twins.reference);
  }
  pushes(twins, step);
}

void turnsKinematicThenDynamic(Twins& twins, int step) {
  if (step == 40) {
    twins.engineBody.setBodyType(BodyType::Kinematic);
    twins.reference.SetType(b2_kinematicBody);
  }
  if (step == 90) {
    twins.engineBody.setBodyType(BodyType::Dynamic);
    twins.reference.SetType(b2_dynamicBody);
    weighAsUnitSquare(twins.reference);
  }
  pushes(twins, step);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, ShapelessFlights,
    ::testing::Values(
        Flight{"Falls", BodyType::Dynamic, 1, {1.5f, 0.5f}, 90, false, {}},
        Flight{"FallsFastEnoughToMeetTheLimitOfAStep", BodyType::Dynamic, 60, {0, 0}, 0, false, {}},
        Flight{"SpinsFasterThanAStepAllows", BodyType::Kinematic, 1, {2, -1}, 5000, false, {}},
        Flight{"TakesForcesTorquesAndImpulses", BodyType::Dynamic, 0.5f, {0, 0}, 0, false, pushes},
        Flight{"GoesOnFromWhereCodePutIt", BodyType::Dynamic, 1, {1, 1}, 45, false, movedByCode},
        Flight{"LosesItsBoxAndGetsANewOne", BodyType::Dynamic, 1, {1, 2}, 60, true, losesItsBoxThenGetsOne},
        Flight{"ChangesItsType", BodyType::Dynamic, 2, {0.5f, 3}, 20, false, turnsKinematicThenDynamic},
        Flight{"TumblesAsTheBoxItIsWeighedAs", BodyType::Dynamic, 1, {0, 0}, 0, false, pushes, Vec2{0.25f, 4.0f}}),
    ByWhat{});

}  // namespace
}  // namespace physics_test
