// Bodies and fixtures leave the Box2D world as soon as their components stop: never later,
// never shared between copies, never left pointing at freed objects.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include "PhysicsTestKit.h"
#include "engine/core/Log.h"

namespace physics_test {
namespace {

using engine::BodyType;
using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::Log::Level;
using engine::PhysicsWorld;
using engine::Rigidbody2D;
using engine::Scene;

// The layout has a falling crate (body + box), a static apple on a tray (own body), and a
// spare box on the tray (own body): three bodies.
struct Shelf {
  // Declared before the harness because the harness's initialiser copies it. The layout keeps its
  // own shared pointer, so a reload goes on writing to the same list.
  std::shared_ptr<Hits> hits = std::make_shared<Hits>();
  testing_support::Harness harness = boot([hits = hits](Scene& scene) {
    GameObject& crate = addObject(scene, "Crate", {5, 5});
    crate.addComponent<Rigidbody2D>();
    crate.addComponent<BoxCollider2D>();
    GameObject& tray = addObject(scene, "Tray", {0, 0});
    GameObject& apple = addObject(scene, "Apple", {0, 0}, &tray);
    apple.addComponent<CircleCollider2D>(0.3f).setTrigger(true);
    apple.addComponent<TriggerRecorder>(hits);
    addObject(scene, "Spare", {3, 0}, &tray).addComponent<BoxCollider2D>();
  });

  // Dereferences the result of find, so the name must belong to an object that is still in the
  // scene.
  GameObject& object(const char* name) { return *harness.scene().find(name); }
};

// The tray has no collider or rigidbody, so it adds no body to the count.
constexpr int kShelfBodies = 3;

// Two counts are kept because removals differ in timing: removing, disabling or hiding takes
// effect at once, while destroying and reloading wait for the frame to run.
struct Removal {
  const char* what;
  std::function<void(Shelf&)> remove;
  int bodiesRightAfter;
  int bodiesAfterTheFrame;
};

class Removals : public ::testing::TestWithParam<Removal> {};

TEST_P(Removals, TakeBodiesOutWhenTheyHappen) {
  const Removal& removal = GetParam();
  Shelf shelf;
  steps(shelf.harness, 2);
  ASSERT_EQ(world().bodyCount(), kShelfBodies);

  removal.remove(shelf);
  EXPECT_EQ(world().bodyCount(), removal.bodiesRightAfter);
  steps(shelf.harness, 1);
  EXPECT_EQ(world().bodyCount(), removal.bodiesAfterTheFrame);
  // Further steps make the world simulate without the removed parts, so a body or fixture left
  // behind has a chance to do harm.
  steps(shelf.harness, 10);
}

// Removing the crate's collider leaves three bodies because the Rigidbody2D keeps its own, and
// removing the Rigidbody2D also leaves three because the collider then gets a body of its own.
// Hiding the tray takes out the apple and the spare together, leaving one. A plain reload swaps
// three old bodies for three new ones.
INSTANTIATE_TEST_SUITE_P(
    Physics, Removals,
    ::testing::Values(
        Removal{"RemoveAColliderWithABodyOfItsOwn",
                [](Shelf& s) { s.object("Spare").removeComponent(*s.object("Spare").getComponent<BoxCollider2D>()); },
                2, 2},
        Removal{"RemoveTheColliderOfARigidbody",
                [](Shelf& s) { s.object("Crate").removeComponent(*s.object("Crate").getComponent<BoxCollider2D>()); },
                3, 3},
        Removal{"RemoveTheRigidbodyUnderItsCollider",
                [](Shelf& s) { s.object("Crate").removeComponent(*s.object("Crate").getComponent<Rigidbody2D>()); },
                3, 3},
        Removal{"DisableACollider", [](Shelf& s) { s.object("Apple").getComponent<Collider2D>()->setEnabled(false); },
                2, 2},
        Removal{"HideAParentOfColliders", [](Shelf& s) { s.object("Tray").setActive(false); }, 1, 1},
        Removal{"DestroyAnObjectWithABody", [](Shelf& s) { s.harness.scene().destroy(s.object("Crate")); }, 3, 2},
        Removal{"DestroyAParentOfColliders", [](Shelf& s) { s.harness.scene().destroy(s.object("Tray")); }, 3, 1},
        Removal{"ReloadTheScene", [](Shelf& s) { s.harness.scene().requestLoad(); }, 3, 3},
        Removal{"ReloadKeepingTheCrate",
                [](Shelf& s) {
                  // The kept crate outlives the load while the layout builds a second one, which
                  // gives 3 + 1 = 4 bodies after the frame.
                  s.harness.scene().keepAcrossLoads(s.object("Crate"));
                  s.harness.scene().requestLoad();
                },
                3, 4}),
    ByWhat{});

TEST(Lifetimes, ADestroyedKnifeMeetsNothingMore) {
  auto hits = std::make_shared<Hits>();
  auto harness = boot([&](Scene& scene) {
    GameObject& apple = addObject(scene, "Apple", {0, 0});
    apple.addComponent<CircleCollider2D>(0.3f).setTrigger(true);
    apple.addComponent<TriggerRecorder>(hits);
    // The knife waits at y = -3 and would jump onto the apple at frame 5. It is destroyed after
    // two steps, so the ten steps that follow cover the moment at which a surviving knife would
    // have been heard.
    addKnife(scene, [](long frame) { return Vec2{0, frame < 5 ? -3.0f : 0.0f}; }, hits);
  });
  steps(harness, 2);
  harness.scene().destroy(*harness.scene().find("Knife"));
  steps(harness, 10);
  EXPECT_TRUE(hits->empty());
}

TEST(Lifetimes, ARigidbodyAddedLaterCarriesTheCollidersAlreadyThere) {
  auto harness = boot([](Scene& scene) { addObject(scene, "Crate", {0, 5}).addComponent<BoxCollider2D>(); });
  GameObject& crate = *harness.scene().find("Crate");
  auto& box = *crate.getComponent<BoxCollider2D>();
  // A collider without a Rigidbody2D still has a body in the world, but reports no attached one.
  ASSERT_EQ(world().bodyCount(), 1);
  EXPECT_EQ(box.attachedRigidbody(), nullptr);

  auto& body = crate.addComponent<Rigidbody2D>();
  // The count stays at one: the box has moved from its own body to the new Rigidbody2D's, and the
  // old body is gone.
  EXPECT_EQ(world().bodyCount(), 1);
  EXPECT_EQ(box.attachedRigidbody(), &body);
  EXPECT_FLOAT_EQ(body.mass(), 1.0f);
  steps(harness, 5);
  EXPECT_LT(crate.position().y, 5.0f);

  // The reference body must not be used after this line. The box goes back to a body of its own,
  // which does not fall.
  crate.removeComponent(body);
  EXPECT_EQ(world().bodyCount(), 1);
  EXPECT_EQ(box.attachedRigidbody(), nullptr);
  EXPECT_TRUE(box.inWorld());
  float stoppedAt = crate.position().y;
  steps(harness, 5);
  // An exact comparison, since a crate without a Rigidbody2D should not move at all.
  EXPECT_EQ(crate.position().y, stoppedAt);
}

TEST(Lifetimes, AClonedObjectGetsBodiesOfItsOwnWithTheSameSettings) {
  auto harness = boot([](Scene& scene) {
    GameObject& knife = addObject(scene, "Knife", {0, 0});
    knife.addComponent<Rigidbody2D>().setGravityScale(0);
    auto& box = knife.addComponent<BoxCollider2D>(Vec2{0.1f, 0.6f}, Vec2{0, 0.2f});
    box.setTrigger(true);
    // The handle has no Rigidbody2D and takes a body of its own, so each knife accounts for two
    // bodies: four with the copy, and two once the original is destroyed.
    addObject(scene, "Handle", {0, -0.5f}, &knife).addComponent<CircleCollider2D>(0.05f);
  });
  GameObject& original = *harness.scene().find("Knife");
  // Thrown: a mass of 0.06 takes 0.6 to reach 10 units a second.
  original.getComponent<Rigidbody2D>()->addForce({0, 0.6f}, engine::ForceMode::Impulse);
  // Moves the original first, so the clone is taken from a body in flight and must take over its
  // velocity as well as its settings.
  steps(harness, 1);
  GameObject& copy = harness.scene().instantiate(original);
  EXPECT_EQ(world().bodyCount(), 4);

  auto& body = *copy.getComponent<Rigidbody2D>();
  auto& box = *copy.getComponent<BoxCollider2D>();
  EXPECT_EQ(body.gravityScale(), 0.0f);
  EXPECT_NEAR(body.velocity().y, 10, 1e-4f);
  EXPECT_EQ(box.size(), (Vec2{0.1f, 0.6f}));
  EXPECT_EQ(box.offset(), (Vec2{0, 0.2f}));
  EXPECT_TRUE(box.isTrigger());
  // The copy's box has to hang on the copy's body and not on the one it was cloned from.
  EXPECT_EQ(box.attachedRigidbody(), &body);

  // If the two shared a body, the copy would stop or break here. Instead it flies on for five
  // steps of 0.02 s at 10 units a second, which is one unit.
  harness.scene().destroy(original);
  float from = copy.position().y;
  steps(harness, 5);
  EXPECT_EQ(world().bodyCount(), 2);
  EXPECT_NEAR(copy.position().y, from + 5 * 10 * engine::Time::kFixedDeltaTime, 1e-4f);
}

// One refused call: act makes it, and exactly one line of the given level containing the text in
// logged must follow.
struct BadInput {
  const char* what;
  std::function<void(GameObject& crate)> act;
  Level level;
  const char* logged;
};

class BadInputs : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputs, AreRefusedWithALogLine) {
  const BadInput& bad = GetParam();
  auto harness = boot([](Scene& scene) {
    GameObject& crate = addObject(scene, "Crate", {0, 5});
    // With no gravity the crate has no reason to move, so the exact position check at the end
    // shows any effect of a bad value.
    crate.addComponent<Rigidbody2D>().setGravityScale(0);
    crate.addComponent<BoxCollider2D>(Vec2{0.5f, 0.5f});
    crate.addComponent<CircleCollider2D>(0.25f);
  });
  GameObject& crate = *harness.scene().find("Crate");
  // Drops the lines written while booting, so that the count covers what act causes.
  engine::Log::clearLines();
  bad.act(crate);
  EXPECT_EQ(engine::Log::count(bad.level, bad.logged), 1);
  // Steps the world before checking, because a NaN or infinity that got through would spread into
  // the velocity and position.
  steps(harness, 3);

  auto& body = *crate.getComponent<Rigidbody2D>();
  EXPECT_EQ(crate.getComponent<BoxCollider2D>()->size(), (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(crate.getComponent<CircleCollider2D>()->radius(), 0.25f);
  EXPECT_EQ(crate.getComponent<BoxCollider2D>()->offset(), (Vec2{0, 0}));
  EXPECT_EQ(body.velocity(), (Vec2{0, 0}));
  EXPECT_EQ(body.gravityScale(), 0.0f);
  EXPECT_EQ(crate.position().y, 5.0f);
}

// NaN compares false with every number, so a plain test for negative values would let it pass;
// that is why it has cases beside the negative ones.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Physics, BadInputs,
    ::testing::Values(
        BadInput{"NegativeBoxSize", [](GameObject& c) { c.getComponent<BoxCollider2D>()->setSize({-1, 1}); },
                 Level::Error, "was given the size"},
        BadInput{"NaNBoxSize", [](GameObject& c) { c.getComponent<BoxCollider2D>()->setSize({kNaN, 1}); },
                 Level::Error, "was given the size"},
        BadInput{"NegativeRadius", [](GameObject& c) { c.getComponent<CircleCollider2D>()->setRadius(-2); },
                 Level::Error, "was given the radius"},
        BadInput{"InfiniteOffset", [](GameObject& c) { c.getComponent<BoxCollider2D>()->setOffset({kInfinity, 0}); },
                 Level::Error, "non-finite offset"},
        BadInput{"NaNVelocity", [](GameObject& c) { c.getComponent<Rigidbody2D>()->setVelocity({0, kNaN}); },
                 Level::Error, "non-finite velocity"},
        BadInput{"NaNGravityScale", [](GameObject& c) { c.getComponent<Rigidbody2D>()->setGravityScale(kNaN); },
                 Level::Error, "non-finite gravity scale"},
        BadInput{"InfiniteImpulse",
                 [](GameObject& c) {
                   c.getComponent<Rigidbody2D>()->addForce({kInfinity, 0}, engine::ForceMode::Impulse);
                 },
                 Level::Error, "non-finite force"},
        BadInput{"NaNTorque", [](GameObject& c) { c.getComponent<Rigidbody2D>()->addTorque(kNaN); }, Level::Error,
                 "non-finite torque"},
        BadInput{"ForceOnAHiddenBody",
                 [](GameObject& c) {
                   c.setActive(false);
                   // The impulse is dropped with a warning and not saved up: after the object is
                   // shown again, its velocity must still be zero.
                   c.getComponent<Rigidbody2D>()->addForce({0, 1000}, engine::ForceMode::Impulse);
                   c.setActive(true);
                 },
                 Level::Warning, "not in a physics world"},
        BadInput{"ASecondRigidbody", [](GameObject& c) { c.addComponent<Rigidbody2D>(); }, Level::Error,
                 "more than one Rigidbody2D"}),
    ByWhat{});

TEST(WithoutAnApplication, CollidersSayTheyHaveNoWorld) {
  // The test means something only if no world is current, so it stops here if one is still open.
  ASSERT_EQ(PhysicsWorld::current(), nullptr);
  engine::Log::clearLines();
  Scene scene;
  GameObject& crate = scene.create("Crate");
  crate.addComponent<Rigidbody2D>();
  auto& box = crate.addComponent<BoxCollider2D>();
  EXPECT_FALSE(box.inWorld());
  // One warning for each of the two components, the Rigidbody2D and the box.
  EXPECT_EQ(engine::Log::count(Level::Warning, "has no physics world"), 2);
}

TEST(WithoutAnApplication, AWorldClosedBeforeItsSceneLeavesNothingDangling) {
  // Creating the world is enough for the scene's components to find it; no Harness is involved.
  auto physics = std::make_unique<PhysicsWorld>();
  Scene scene;
  GameObject& crate = scene.create("Crate");
  auto& body = crate.addComponent<Rigidbody2D>();
  body.setVelocity({1, 2});
  crate.addComponent<BoxCollider2D>();
  scene.create("Wall").addComponent<CircleCollider2D>();
  physics->step();
  engine::Log::clearLines();
  // Closes the world while the scene and its components are alive, the reverse of the usual order.
  // A single warning covers all the bodies in it.
  physics.reset();
  EXPECT_EQ(engine::Log::count(Level::Warning, "physics world closed"), 1);
  EXPECT_FALSE(body.inWorld());
  // The body still answers with its last velocity after the world is gone: 2 - 9.81 * 0.02 =
  // 1.8038 after the one step.
  EXPECT_NEAR(body.velocity().y, 2 - 9.81f * engine::Time::kFixedDeltaTime, 1e-4f);
  // Hiding and showing makes the components leave and rejoin with no world there, which would
  // touch freed bodies if they still held pointers to them.
  crate.setActive(false);
  crate.setActive(true);
}

}  // namespace
}  // namespace physics_test
