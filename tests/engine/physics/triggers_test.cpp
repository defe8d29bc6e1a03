// Trigger begins: when they are reported, how often, and what handlers may do with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "PhysicsTestKit.h"

namespace physics_test {
namespace {

using engine::BoxCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::Scene;

// The knife flies up half a unit a step from y = -3 and stops in the middle of the apple;
// its tip first reaches the apple's box at step 5.
Vec2 flyIntoApple(long frame) { return {0.0f, std::min(-3.0f + 0.5f * static_cast<float>(frame), 0.0f)}; }
constexpr long kFirstTouch = 5;

struct AppleScene {
  std::shared_ptr<Hits> hits = std::make_shared<Hits>();
  testing_support::Harness harness = boot([hits = hits](Scene& scene) {
    GameObject& apple = addObject(scene, "Apple", {0, 0});
    apple.addComponent<BoxCollider2D>(Vec2{0.5f, 0.5f}).setTrigger(true);
    apple.addComponent<TriggerRecorder>(hits);
    addKnife(scene, flyIntoApple, hits);
  });

  GameObject& apple() { return *harness.scene().find("Apple"); }
  GameObject& knife() { return *harness.scene().find("Knife"); }
};

TEST(TriggerBegins, ReachBothObjectsOnceInTheStepTheyBegin) {
  AppleScene scene;
  steps(scene.harness, kFirstTouch - 1);
  EXPECT_TRUE(scene.hits->empty());

  steps(scene.harness, 1);
  ASSERT_EQ(scene.hits->size(), 2u);
  EXPECT_EQ(count(*scene.hits, "Apple", "Knife"), 1);
  EXPECT_EQ(count(*scene.hits, "Knife", "Apple"), 1);
  for (const Hit& hit : *scene.hits) EXPECT_EQ(hit.frame, kFirstTouch);

  // The knife now rests inside the apple: the pair goes on overlapping without a new begin.
  steps(scene.harness, 30);
  EXPECT_EQ(scene.hits->size(), 2u);
}

TEST(TriggerBegins, SkipDisabledComponents) {
  AppleScene scene;
  auto unheard = std::make_shared<Hits>();
  scene.apple().addComponent<TriggerRecorder>(unheard).setEnabled(false);
  steps(scene.harness, 10);
  EXPECT_EQ(count(*scene.hits, "Apple", "Knife"), 1);
  EXPECT_TRUE(unheard->empty());
}

// Whichever side hears first takes the other's collider away; the other side must not be
// handed a collider that is gone.
TEST(TriggerBegins, ARemovedColliderIsNotHandedToTheSecondSide) {
  auto hits = std::make_shared<Hits>();
  auto removeTheOther = [](TriggerRecorder&, Collider2D& other) { other.gameObject().removeComponent(other); };
  auto harness = boot([&](Scene& scene) {
    GameObject& apple = addObject(scene, "Apple", {0, 0});
    apple.addComponent<BoxCollider2D>(Vec2{0.5f, 0.5f}).setTrigger(true);
    apple.addComponent<TriggerRecorder>(hits, removeTheOther);
    addKnife(scene, flyIntoApple, hits, removeTheOther);
  });
  steps(harness, 10);
  EXPECT_EQ(hits->size(), 1u);
}

TEST(TriggerBegins, SolidCollidersMeetWithoutReports) {
  AppleScene scene;
  scene.apple().getComponent<BoxCollider2D>()->setTrigger(false);
  scene.knife().getComponent<BoxCollider2D>()->setTrigger(false);
  steps(scene.harness, 20);
  EXPECT_TRUE(scene.hits->empty());
}

struct Interruption {
  const char* what;
  std::function<void(AppleScene&)> off;
  std::function<void(AppleScene&)> on;  // in a later frame, when set
};

class TriggerBeginsAgain : public ::testing::TestWithParam<Interruption> {};

TEST_P(TriggerBeginsAgain, AfterTheFixtureWasTakenOutAndBack) {
  const Interruption& interruption = GetParam();
  AppleScene scene;
  steps(scene.harness, 10);
  ASSERT_EQ(scene.hits->size(), 2u);

  interruption.off(scene);
  steps(scene.harness, 3);
  if (interruption.on) {
    EXPECT_EQ(scene.hits->size(), 2u) << "reported while taken out";
    interruption.on(scene);
    steps(scene.harness, 3);
  }
  EXPECT_EQ(count(*scene.hits, "Apple", "Knife"), 2);
  EXPECT_EQ(count(*scene.hits, "Knife", "Apple"), 2);
  steps(scene.harness, 10);
  EXPECT_EQ(scene.hits->size(), 4u);
}

BoxCollider2D& appleBox(AppleScene& scene) { return *scene.apple().getComponent<BoxCollider2D>(); }
BoxCollider2D& knifeBox(AppleScene& scene) { return *scene.knife().getComponent<BoxCollider2D>(); }

INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerBeginsAgain,
    ::testing::Values(
        Interruption{"AppleColliderDisabledThenEnabled", [](AppleScene& s) { appleBox(s).setEnabled(false); },
                     [](AppleScene& s) { appleBox(s).setEnabled(true); }},
        Interruption{"KnifeColliderDisabledThenEnabled", [](AppleScene& s) { knifeBox(s).setEnabled(false); },
                     [](AppleScene& s) { knifeBox(s).setEnabled(true); }},
        Interruption{"DisabledAndEnabledBetweenTwoSteps",
                     [](AppleScene& s) {
                       appleBox(s).setEnabled(false);
                       appleBox(s).setEnabled(true);
                     },
                     {}},
        Interruption{"AppleHiddenThenShown", [](AppleScene& s) { s.apple().setActive(false); },
                     [](AppleScene& s) { s.apple().setActive(true); }},
        Interruption{"AppleResized", [](AppleScene& s) { appleBox(s).setSize({0.6f, 0.6f}); }, {}},
        Interruption{"AppleOffsetMoved", [](AppleScene& s) { appleBox(s).setOffset({0.05f, 0}); }, {}}),
    ByWhat{});

// Two apples side by side both meet the knife in the same step; the knife's handler does
// something drastic on the first begin it hears.
struct Drastic {
  const char* what;
  std::function<void(TriggerRecorder& knife, Collider2D& apple)> reaction;
  int knifeHears;
};

class HandlerChangesTheWorld : public ::testing::TestWithParam<Drastic> {};

TEST_P(HandlerChangesTheWorld, LaterBeginsOfTheStepRespectIt) {
  const Drastic& drastic = GetParam();
  auto hits = std::make_shared<Hits>();
  bool reacted = false;
  auto reaction = [&](TriggerRecorder& knife, Collider2D& apple) {
    if (reacted) return;
    reacted = true;
    drastic.reaction(knife, apple);
  };
  auto harness = boot([&](Scene& scene) {
    for (float x : {-0.2f, 0.2f}) {
      GameObject& apple = addObject(scene, x < 0 ? "LeftApple" : "RightApple", {x, 0});
      apple.addComponent<BoxCollider2D>(Vec2{0.5f, 0.5f}).setTrigger(true);
      apple.addComponent<TriggerRecorder>(hits);
    }
    addKnife(scene, flyIntoApple, hits, reaction);
  });

  steps(harness, kFirstTouch);
  ASSERT_TRUE(reacted);
  steps(harness, 10);

  EXPECT_EQ(count(*hits, "Knife", "LeftApple") + count(*hits, "Knife", "RightApple"), drastic.knifeHears);
  // An apple never hears of a pair that the knife did not hear of.
  for (const char* apple : {"LeftApple", "RightApple"})
    EXPECT_LE(count(*hits, apple, "Knife"), count(*hits, "Knife", apple)) << apple;
}

INSTANTIATE_TEST_SUITE_P(
    Physics, HandlerChangesTheWorld,
    ::testing::Values(
        Drastic{"RemovesItsOwnCollider",
                [](TriggerRecorder& knife, Collider2D&) {
                  knife.gameObject().removeComponent(*knife.gameObject().getComponent<BoxCollider2D>());
                },
                1},
        Drastic{"DisablesItsOwnCollider",
                [](TriggerRecorder& knife, Collider2D&) {
                  knife.gameObject().getComponent<BoxCollider2D>()->setEnabled(false);
                },
                1},
        Drastic{"HidesItsObject", [](TriggerRecorder& knife, Collider2D&) { knife.gameObject().setActive(false); }, 1},
        // The second begin of the step belongs to the old fixture; the new one begins anew
        // with both apples in the next step.
        Drastic{"ResizesItsOwnCollider",
                [](TriggerRecorder& knife, Collider2D&) {
                  knife.gameObject().getComponent<BoxCollider2D>()->setSize({0.12f, 0.6f});
                },
                3},
        Drastic{"RemovesTheAppleItHit",
                [](TriggerRecorder&, Collider2D& apple) { apple.gameObject().removeComponent(apple); }, 2},
        Drastic{"DestroysItsObjectAtTheEndOfTheFrame",
                [](TriggerRecorder& knife, Collider2D&) { knife.scene().destroy(knife.gameObject()); }, 2},
        Drastic{"ReparentsItselfOntoTheApple",
                [](TriggerRecorder& knife, Collider2D& apple) { knife.gameObject().setParent(&apple.gameObject()); },
                2}),
    ByWhat{});

}  // namespace
}  // namespace physics_test
