// Rigidbody2D: pushes, gravity, and the pose a moving body writes back to its object.
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestKit.h"

namespace physics_test {
namespace {

using engine::BodyType;
using engine::BoxCollider2D;
using engine::ForceMode;
using engine::GameObject;
using engine::Rigidbody2D;
using engine::Scene;

// Checks how a Rigidbody2D turns pushes, gravity and set velocities into motion, and that the
// motion reaches its GameObject's world pose. The tests build a small scene with boot(), look the
// block up again by name, advance whole fixed steps with steps(), and compare with values worked
// out by hand. Those values follow the stepping scheme, in which speed changes first and position
// then uses the new speed, so falls are sums over steps and not the continuous formula.
constexpr float kDt = engine::Time::kFixedDeltaTime;
// The sign is flipped so that this is the size of the downward pull; expected heights and speeds
// subtract it.
constexpr float kGravity = -engine::PhysicsWorld::kGravity.y;

struct Push {
  const char* what;
  bool angular;
  ForceMode mode;
  float amount;
  // A force reads 0 until a step applies it, then kDt; the unchanged third value shows that it
  // doesn't act again in the second step. An impulse reads 1 before any step has run.
  float speedAfterSteps[3];  // in units of amount / (mass or inertia), after 0, 1 and 2 steps
};

class Pushes : public ::testing::TestWithParam<Push> {};

TEST_P(Pushes, ForceActsForOneStepImpulseAtOnce) {
  const Push& push = GetParam();
  auto harness = boot([](Scene& scene) {
    GameObject& block = addObject(scene, "Block", {0, 0});
    // Without gravity, the push is the only source of speed.
    block.addComponent<Rigidbody2D>().setGravityScale(0);
    block.addComponent<BoxCollider2D>(Vec2{1, 2});
  });
  auto& body = *harness.scene().find("Block")->getComponent<Rigidbody2D>();
  ASSERT_FLOAT_EQ(body.mass(), 2.0f);
  // A box's inertia is m(w² + h²)/12, here 2 * 5 / 12, about 0.833. Unequal sides and a mass other
  // than 1 make a mix-up of mass and inertia show.
  ASSERT_FLOAT_EQ(body.inertia(), 2.0f * (1 + 4) / 12);

  if (push.angular)
    body.addTorque(push.amount, push.mode);
  else
    body.addForce({push.amount, -push.amount}, push.mode);
  for (int stepsDone = 0; stepsDone < 3; ++stepsDone) {
    // The first pass takes no step, so it sees what the push did by itself.
    if (stepsDone > 0) steps(harness, 1);
    float expected = push.amount * push.speedAfterSteps[stepsDone];
    if (push.angular) {
      // Torque divided by inertia gives radians, while angularVelocity() is in degrees. An angular
      // impulse of 3 gives 3 / 0.833 = 3.6 radians, about 206 degrees per second.
      EXPECT_NEAR(body.angularVelocity(), expected / body.inertia() / engine::kDegreesToRadians, 1e-3f)
          << "after " << stepsDone << " steps";
      EXPECT_EQ(body.velocity(), (Vec2{0, 0}));
    } else {
      EXPECT_NEAR(body.velocity().x, expected / body.mass(), 1e-5f) << "after " << stepsDone << " steps";
      EXPECT_NEAR(body.velocity().y, -expected / body.mass(), 1e-5f) << "after " << stepsDone << " steps";
      EXPECT_EQ(body.angularVelocity(), 0.0f);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Physics, Pushes,
                         ::testing::Values(Push{"Force", false, ForceMode::Force, 30, {0, kDt, kDt}},
                                           Push{"Impulse", false, ForceMode::Impulse, 3, {1, 1, 1}},
                                           Push{"Torque", true, ForceMode::Force, 30, {0, kDt, kDt}},
                                           Push{"AngularImpulse", true, ForceMode::Impulse, 3, {1, 1, 1}}),
                         ByWhat{});

struct Motion {
  const char* what;
  BodyType type;
  float gravityScale;
  // The parent's turn makes local and world axes differ. The expected path stays in world axes, so
  // the pose must be converted to the parent's space when written back.
  bool underTurnedParent;
  bool moves;
  // Kept apart from moves, since a kinematic body follows its velocity but ignores its gravity
  // scale.
  bool falls;
};

class MovingBodies : public ::testing::TestWithParam<Motion> {};

TEST_P(MovingBodies, WriteTheirPoseBackToTheirObject) {
  const Motion& motion = GetParam();
  auto harness = boot([&](Scene& scene) {
    GameObject* parent = nullptr;
    if (motion.underTurnedParent) {
      parent = &addObject(scene, "Holder", {10, -2});
      parent->transform.localEulerAngles.z = 90;
    }
    GameObject& block = addObject(scene, "Block", {1, 0}, parent);
    auto& body = block.addComponent<Rigidbody2D>(motion.type);
    body.setGravityScale(motion.gravityScale);
    // Static bodies are given these speeds too, and must still stay where they are.
    body.setVelocity({1.5f, 0.5f});
    body.setAngularVelocity(90);
    block.addComponent<BoxCollider2D>(Vec2{0.5f, 0.5f});
  });
  GameObject& block = *harness.scene().find("Block");
  Vec2 start = block.position().xy();
  float startDegrees = block.rotation();

  constexpr int n = 10;
  steps(harness, n);
  float t = n * kDt;
  // Step k moves the body by k * g * kDt * kDt, so n steps sum to n(n + 1)/2 of these: 55 for 10
  // steps, where the continuous formula would give 50.
  float fall = motion.falls ? kGravity * motion.gravityScale * kDt * kDt * n * (n + 1) / 2 : 0.0f;
  Vec2 expected = motion.moves ? Vec2{start.x + 1.5f * t, start.y + 0.5f * t - fall} : start;
  EXPECT_NEAR(block.position().x, expected.x, 1e-4f);
  EXPECT_NEAR(block.position().y, expected.y, 1e-4f);
  EXPECT_NEAR(block.rotation(), startDegrees + (motion.moves ? 90 * t : 0), 1e-3f);
  if (motion.falls) {
    auto& body = *block.getComponent<Rigidbody2D>();
    EXPECT_NEAR(body.velocity().y, 0.5f - kGravity * motion.gravityScale * t, 1e-4f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Physics, MovingBodies,
    ::testing::Values(Motion{"DynamicFalls", BodyType::Dynamic, 1, false, true, true},
                      Motion{"DynamicFallsFaster", BodyType::Dynamic, 2.5f, false, true, true},
                      Motion{"DynamicWithoutGravity", BodyType::Dynamic, 0, false, true, false},
                      Motion{"DynamicUnderATurnedParent", BodyType::Dynamic, 1, true, true, true},
                      Motion{"KinematicIgnoresGravity", BodyType::Kinematic, 1, false, true, false},
                      Motion{"StaticStaysPut", BodyType::Static, 1, false, false, false}),
    ByWhat{});

TEST(MovingBodies, ThatCodeMovesGoOnFromTheNewPoseWithTheirSpeed) {
  auto harness = boot([](Scene& scene) {
    GameObject& block = addObject(scene, "Block", {0, 5});
    block.addComponent<Rigidbody2D>();
    block.addComponent<BoxCollider2D>();
  });
  GameObject& block = *harness.scene().find("Block");
  steps(harness, 10);
  block.setPosition({0, 100, 0});
  block.setRotation(30);
  steps(harness, 1);
  // Ten steps before the move and one after it: placing the object by code must not reset the
  // speed it has gathered. The single step from y = 100 then covers speed * kDt.
  float speed = -kGravity * kDt * 11;
  EXPECT_NEAR(block.getComponent<Rigidbody2D>()->velocity().y, speed, 1e-4f);
  EXPECT_NEAR(block.position().y, 100 + speed * kDt, 1e-4f);
  EXPECT_NEAR(block.rotation(), 30, 1e-4f);
}

// A body can lose its shapes or never have had any; it must still fall and take pushes.
struct Shapeless {
  const char* what;
  BodyType startsAs;
  bool startsWithABox;
  // Runs between steps, after the body has already been simulated for two of them.
  std::function<void(GameObject& block)> change;
};

class ShapelessBodies : public ::testing::TestWithParam<Shapeless> {};

TEST_P(ShapelessBodies, WeighAsAUnitSquare) {
  const Shapeless& shapeless = GetParam();
  auto harness = boot([&](Scene& scene) {
    GameObject& block = addObject(scene, "Block", {0, 5});
    block.addComponent<Rigidbody2D>(shapeless.startsAs);
    // This box would weigh 4, so a mass of 1 after its removal can't be a leftover.
    if (shapeless.startsWithABox) block.addComponent<BoxCollider2D>(Vec2{2, 2});
  });
  GameObject& block = *harness.scene().find("Block");
  steps(harness, 2);
  shapeless.change(block);
  // Taken after the change, so that only falling from then on counts.
  float from = block.position().y;
  steps(harness, 5);
  auto& body = *block.getComponent<Rigidbody2D>();
  EXPECT_FLOAT_EQ(body.mass(), 1.0f);
  EXPECT_LT(block.position().y, from);
  body.addTorque(1, ForceMode::Impulse);
  // Mass alone wouldn't do: an impulse turns the body only if it has a usable inertia as well.
  EXPECT_GT(body.angularVelocity(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, ShapelessBodies,
    ::testing::Values(Shapeless{"NeverHadAShape", BodyType::Dynamic, false, [](GameObject&) {}},
                      Shapeless{"LostItsBox", BodyType::Dynamic, true,
                                [](GameObject& block) { block.removeComponent(*block.getComponent<BoxCollider2D>()); }},
                      Shapeless{"TurnedDynamic", BodyType::Kinematic, false,
                                [](GameObject& block) {
                                  block.getComponent<Rigidbody2D>()->setBodyType(BodyType::Dynamic);
                                }}),
    ByWhat{});

TEST(MovingBodies, TurnedDynamicStartFalling) {
  auto harness = boot([](Scene& scene) {
    GameObject& knife = addObject(scene, "Knife", {0, 5});
    knife.addComponent<Rigidbody2D>(BodyType::Kinematic);
    knife.addComponent<BoxCollider2D>(kKnifeSize);
  });
  GameObject& knife = *harness.scene().find("Knife");
  steps(harness, 5);
  // Compared exactly, because a kinematic body with no velocity must not drift at all.
  EXPECT_EQ(knife.position().y, 5.0f);
  knife.getComponent<Rigidbody2D>()->setBodyType(BodyType::Dynamic);
  steps(harness, 5);
  // The 15 is 1 + 2 + 3 + 4 + 5, so the fall starts from rest at the switch. Speed gathered during
  // the five kinematic steps would have made it 6 + 7 + 8 + 9 + 10 = 40.
  EXPECT_NEAR(knife.position().y, 5 - kGravity * kDt * kDt * 15, 1e-4f);
}

}  // namespace
}  // namespace physics_test
