/*
 * Checks the object tree of a Scene: searches by name, path, tag and class, poses composed through
 * parents, reloads and the change count. A Harness has built the layout by the time its
 * constructor returns; the tests then change the live scene, and step frames where work waits for
 * the end of one. Poses are compared with a tolerance where rounding is allowed, and bit for bit
 * where two ways of computing must agree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "Recorder.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"

using engine::GameObject;
using engine::Scene;
using engine::Vec3;
using testing_support::Harness;

namespace {

// Compares x and y only, so a difference in z goes unnoticed.
void expectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// Static, so that the layout function adds to the same count when a reload runs it again. Other
// tests build the tree too, which is why the reload test sets it to 0 first.
struct Counter {
  static inline int loads = 0;
};

// Play and Hidden have the same tag and component and differ in being shown, so a search that
// skips hidden objects finds 1 of them and one that doesn't finds 2.
void buildTree(Scene& scene, Journal& journal) {
  ++Counter::loads;
  GameObject& canvas = scene.create("Canvas");
  GameObject& home = scene.create("Home", &canvas);
  GameObject& play = scene.create("Play", &home);
  play.tag = "Button";
  play.addComponent<Recorder>(journal);
  GameObject& hidden = scene.create("Hidden", &canvas);
  hidden.tag = "Button";
  hidden.addComponent<Recorder>(journal);
  hidden.setActive(false);
}

}  // namespace

TEST(Scene, FindsByNamePathAndTag) {
  Journal journal;
  Harness harness({[&](Scene& scene) { buildTree(scene, journal); }});
  Scene& scene = harness.scene();
  EXPECT_EQ(scene.find("Canvas/Home/Play"), scene.find("Play"));
  EXPECT_NE(scene.find("Hidden"), nullptr) << "hidden objects are found by name";
  // Each part of a path goes down a single level: Play is a child of Home, so this finds nothing
  // although the bare name does.
  EXPECT_EQ(scene.find("Canvas/Play"), nullptr);
  EXPECT_EQ(scene.find("Canvas/Home/Play/Nothing"), nullptr);
  EXPECT_EQ(scene.findWithTag("Button").size(), 1u) << "only shown objects by tag";
  EXPECT_EQ(scene.findAll<Recorder>().size(), 1u);
  scene.find("Hidden")->setActive(true);
  EXPECT_EQ(scene.findAll<Recorder>().size(), 2u);
}

TEST(Scene, WorldTransformsComposeThroughParents) {
  Harness harness({[](Scene& scene) {
    GameObject& target = scene.create("Target");
    target.transform.localPosition = {0, 1, 0};
    target.transform.localEulerAngles.z = 90;
    target.transform.localScale = {2, 2, 1};
    GameObject& apple = scene.create("Apple", &target);
    apple.transform.localPosition = {1, 0, 0};
  }});
  GameObject& apple = *harness.scene().find("Apple");
  // The local (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2), then moved by the
  // parent's (0, 1) to (0, 3).
  expectNear(apple.position(), {0, 3, 0});
  EXPECT_NEAR(apple.rotation(), 90, 1e-4f);
  EXPECT_NEAR(apple.lossyScale().x, 2, 1e-4f);

  apple.setPosition({-2, 1, 0});
  // The same steps backwards: (-2, 1) less (0, 1) is (-2, 0), turned back by 90 degrees it is (0,
  // 2), and halved it is (0, 1).
  expectNear(apple.transform.localPosition, {0, 1, 0});

  // Re-parenting keeps the object where it is on screen, then it turns with its new parent.
  GameObject& knife = harness.scene().create("Knife");
  knife.transform.localPosition = {0, -1, 0};
  GameObject& target = *harness.scene().find("Target");
  knife.setParent(&target);
  expectNear(knife.position(), {0, -1, 0});
  EXPECT_NEAR(knife.rotation(), 0, 1e-4f);
  target.rotate(90);
  // The knife hangs at (0, -2) from the target's centre; a quarter turn takes that to (2, 0), and
  // adding the centre (0, 1) gives (2, 1).
  expectNear(knife.position(), {2, 1, 0});
  knife.setParent(nullptr);
  expectNear(knife.position(), {2, 1, 0});
  // Brings the angle into one range first, so that -270, the same turn, also counts as 90.
  EXPECT_NEAR(std::fmod(knife.rotation() + 360.0f, 360.0f), 90, 1e-3f);
}

// An object keeps the turn of its last angle; any other angle, even one that only compares equal
// to it, gives the very matrix a fresh build would.
TEST(Scene, LocalMatricesFollowEveryChangeOfAngleBitForBit) {
  Harness harness({[](Scene& scene) { scene.create("Target").transform.localPosition = {3, -2, 0}; }});
  GameObject& target = *harness.scene().find("Target");
  target.transform.localScale = {2, 0.5f, 1};
  // 0 and -0 compare equal but differ in the sign of their sine. The repeats use the kept turn,
  // NaN equals nothing, itself included, and the last 33.3 checks that nothing of the NaN stays
  // behind.
  for (float degrees : {0.0f, -0.0f, -0.0f, 0.0f, 90.0f, 90.0f, 33.3f, -721.5f, std::nanf(""), 33.3f}) {
    target.transform.localEulerAngles.z = degrees;
    const engine::Affine2 fresh = engine::Affine2::fromTRS({3, -2}, degrees, {2, 0.5f});
    const engine::Affine2 kept = target.localMatrix();
    // Compares bytes, because == on floats would take -0 for 0 and would call two equal NaN
    // results different.
    EXPECT_EQ(std::memcmp(&kept, &fresh, sizeof fresh), 0) << degrees << " degrees";
  }
}

TEST(Scene, ReloadRebuildsTheLayoutOnceAndKeepsKeptObjects) {
  Journal journal;
  Counter::loads = 0;
  Harness harness({[&](Scene& scene) { buildTree(scene, journal); }});
  harness.frames(1);
  // Made outside the layout, so a reload would not build it again: finding it afterwards means
  // that it survived.
  GameObject& kept = harness.scene().create("Kept");
  kept.addComponent<Recorder>(journal);
  harness.scene().keepAcrossLoads(kept);
  // Tells the old Play from the new one, which has the same name and path: this handle must turn
  // null though the search succeeds again.
  engine::Ref<GameObject> oldPlay(harness.scene().find("Play"));

  engine::SceneManager::loadScene(0);
  engine::SceneManager::loadScene(0);
  EXPECT_EQ(Counter::loads, 1) << "the reload waits for the end of the frame";
  harness.frames(1);
  EXPECT_EQ(Counter::loads, 2) << "two requests in a frame load once";
  EXPECT_FALSE(oldPlay);
  EXPECT_NE(harness.scene().find("Play"), nullptr);
  EXPECT_NE(harness.scene().find("Kept"), nullptr);
  EXPECT_EQ(journal.count("Kept:destroy"), 0);
  EXPECT_EQ(journal.count("Play:destroy"), 1);
  // One awake for each load: the new Play wakes during the reload itself, while its start has yet
  // to come.
  EXPECT_EQ(journal.count("Play:awake"), 2);
  EXPECT_EQ(journal.count("Play:start"), 1) << "start of the new load waits for the next frame";
  harness.frames(1);
  EXPECT_EQ(journal.count("Play:start"), 2);
  // Surviving a load is not a new creation, so a kept object does not wake a second time.
  EXPECT_EQ(journal.count("Kept:awake"), 1);
}

// A component is found by its own class or by a class it derives from, on a clone as on the
// original, and never as a class it is not.
TEST(Scene, FindsComponentsByTheirClassOrABaseOfIt) {
  Journal journal;
  Harness harness({[&](Scene& scene) {
    GameObject& knife = scene.create("Knife");
    knife.addComponent<engine::Rigidbody2D>();
    knife.addComponent<engine::BoxCollider2D>();
    knife.addComponent<Recorder>(journal);
  }});
  GameObject& original = *harness.scene().find("Knife");
  GameObject& clone = harness.scene().instantiate(original);
  for (GameObject* knife : {&original, &clone}) {
    SCOPED_TRACE(knife->name);
    const auto& owned = knife->components();
    ASSERT_EQ(owned.size(), 3u);
    // The first match in the order of adding is returned, so asking for the common base gives the
    // first component, on the clone too.
    EXPECT_EQ(knife->getComponent<engine::Component>(), owned[0].get());
    EXPECT_EQ(knife->getComponent<engine::Rigidbody2D>(), owned[0].get());
    EXPECT_EQ(knife->getComponent<engine::Collider2D>(), owned[1].get());
    EXPECT_EQ(knife->getComponent<engine::BoxCollider2D>(), owned[1].get());
    EXPECT_EQ(knife->getComponent<Recorder>(), owned[2].get());
    // A Collider2D is present, but it is a box; sharing a base must not make it pass for a circle.
    EXPECT_EQ(knife->getComponent<engine::CircleCollider2D>(), nullptr);
    EXPECT_EQ(knife->getComponent<engine::Animator>(), nullptr);
    EXPECT_EQ(knife->getComponent<engine::Tintable>(), nullptr);
  }
  // One box on the original and one on its clone, both found through their base class.
  EXPECT_EQ(harness.scene().findAll<engine::Collider2D>().size(), 2u);
}

// What an animated colour writes to: the first tintable component, of any of the drawables,
// behind components that are not.
TEST(Scene, FindsTheTintableComponentOfEachDrawable) {
  Journal journal;
  Harness harness({[&](Scene& scene) {
    scene.create("Sprite").addComponent<engine::SpriteRenderer>();
    scene.create("Image").addComponent<engine::ui::Image>();
    GameObject& label = scene.create("Label");
    // Text stands behind a component that can't be tinted and ahead of an Image that can, so the
    // search must skip the first and stop at the second.
    label.addComponent<Recorder>(journal);
    label.addComponent<engine::ui::Text>();
    label.addComponent<engine::ui::Image>();
  }});
  Scene& scene = harness.scene();
  // Held as a plain Component so that the dynamic_cast works out the expected address apart from
  // the Tintable search being tested.
  engine::Component* sprite = scene.find("Sprite")->getComponent<engine::SpriteRenderer>();
  EXPECT_EQ(scene.find("Sprite")->getComponent<engine::Tintable>(), dynamic_cast<engine::Tintable*>(sprite));
  engine::Component* image = scene.find("Image")->getComponent<engine::ui::Image>();
  EXPECT_EQ(scene.find("Image")->getComponent<engine::Tintable>(), dynamic_cast<engine::Tintable*>(image));
  engine::Component* text = scene.find("Label")->getComponent<engine::ui::Text>();
  EXPECT_EQ(scene.find("Label")->getComponent<engine::Tintable>(), dynamic_cast<engine::Tintable*>(text));
}

// Whatever can change what a search by path finds moves the scene's change count on, so that an
// answer kept while the count stands still is still the answer.
TEST(Scene, EveryChangeASearchCouldSeeMovesTheChangeCountOn) {
  Journal journal;
  Harness harness({[&](Scene& scene) { buildTree(scene, journal); }});
  Scene& scene = harness.scene();
  GameObject& home = *scene.find("Canvas/Home");
  GameObject& hidden = *scene.find("Canvas/Hidden");
  // The steps build on each other and must keep this order: Extra is made under Home, moved under
  // Hidden and destroyed there. The reload comes last because it ends the objects that home and
  // hidden refer to.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"create", [&] { scene.create("Extra", &home); }},
      {"instantiate", [&] { scene.instantiate(*scene.find("Canvas/Home/Play")); }},
      {"setParent", [&] { scene.find("Canvas/Home/Extra")->setParent(&hidden); }},
      {"show", [&] { hidden.setActive(true); }},
      {"hide", [&] { hidden.setActive(false); }},
      {"destroy", [&] {
         scene.destroy(*scene.find("Canvas/Hidden/Extra"));
         // destroy alone would leave the object in place until the end of a frame; this carries it
         // out within the step.
         scene.flushDestroyed();
       }},
      {"reload", [&] {
         scene.requestLoad();
         scene.loadIfRequested();
       }},
  };
  for (const auto& [what, change] : changes) {
    const unsigned long before = scene.changes();
    change();
    // Only a difference is asked for, so one change may move the count by more than one.
    EXPECT_NE(scene.changes(), before) << what;
  }
  const unsigned long still = scene.changes();
  harness.frames(2);
  EXPECT_EQ(scene.changes(), still) << "frames that change nothing";
}

// Placing an object in the world at once gives the local pose that setPosition and setRotation
// give, and reads back what position() and rotation() read then, to the bit, under a turned and
// scaled parent as at a root (-0 included, whose sum with a parent's angle differs from +0's).
TEST(Scene, PlacingInTheWorldMatchesSettingPositionAndRotation) {
  std::vector<std::pair<GameObject*, GameObject*>> twins;  // set step by step, placed at once
  Harness harness({[&](Scene& scene) {
    GameObject& turned = scene.create("Turned");
    turned.transform.localPosition = {0.5f, -3, 0};
    turned.transform.localEulerAngles.z = 37.25f;
    turned.transform.localScale = {1.5f, 0.75f, 1};
    GameObject& holder = scene.create("Holder", &turned);
    // -0 + -0 stays -0 while 0 + -0 is 0, and the comparison by bytes tells the two apart.
    holder.transform.localEulerAngles.z = -0.0f;
    holder.transform.localPosition = {1, 2, 0};
    // The null parent gives a pair of roots; the other pair lies two levels deep, below an object
    // that is turned and unevenly scaled.
    for (GameObject* parent : {static_cast<GameObject*>(nullptr), &holder})
      twins.emplace_back(&scene.create("Stepwise", parent), &scene.create("AtOnce", parent));
  }});
  // Both arguments must have the same type, as the size is taken from the first alone.
  auto same = [](auto a, auto b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  // Covers a z other than 0, both zeros, and an angle beyond two full turns, which both ways must
  // treat alike.
  const struct {
    Vec3 position;
    float degrees;
  } poses[] = {{{0, 0, 4}, 0.0f}, {{0, 0, 4}, -0.0f}, {{-2.5f, 7.125f, 1}, 123.4f}, {{1e-3f, -40, 0}, -721.5f}};
  for (const auto& pose : poses)
    for (auto [stepwise, atOnce] : twins) {
      stepwise->setPosition(pose.position);
      stepwise->setRotation(pose.degrees);
      const GameObject::WorldPose placed = atOnce->placeInWorld(pose.position, pose.degrees);
      const std::string where = stepwise->parent() ? "under a parent" : "at a root";
      EXPECT_TRUE(same(stepwise->transform.localPosition, atOnce->transform.localPosition)) << where;
      EXPECT_TRUE(same(stepwise->transform.localEulerAngles, atOnce->transform.localEulerAngles)) << where;
      // Compares x and y alone; z is covered by the whole localPosition above.
      EXPECT_TRUE(same(stepwise->position().xy(), placed.position)) << where;
      EXPECT_TRUE(same(stepwise->rotation(), placed.degrees)) << where << ", " << pose.degrees << " degrees";
    }
}
