// The check of required references after a build, on a scene of the engine's own parts.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/RequiredRefs.h"
#include "engine/core/Scene.h"

using engine::GameObject;
namespace Log = engine::Log;
using engine::Ref;
using engine::Scene;

namespace {

// Lists two of its three fields for the check. lastSeen is left out of requiredRefs, so it can be
// empty without counting as a fault.
class Follower : public engine::Behaviour<Follower> {
 public:
  Ref<GameObject> leader;                 // required
  std::vector<Ref<GameObject>> marks;     // each required
  Ref<GameObject> lastSeen;               // empty at times by design
  void requiredRefs(engine::RequiredRefs& refs) const override {
    refs.need("leader", leader);
    // An empty element is told by its index, as in marks[1]; a vector with no elements gives no
    // fault, as Wired shows in the first test.
    refs.needEach("marks", marks);
  }
};

class RequiredRefsTest : public testing::Test {
 protected:
  void SetUp() override {
    // These tests build faulty layouts on purpose. The setting and the log lines are static,
    // shared beyond one Scene, so the lines are cleared before each test and TearDown sets
    // tolerance back to false.
    Scene::tolerateLayoutFaults(true);
    Log::clearLines();
  }
  void TearDown() override { Scene::tolerateLayoutFaults(false); }
};

}  // namespace

TEST_F(RequiredRefsTest, EveryEmptyRequiredReferenceIsListedHiddenObjectsToo) {
  Scene scene;
  scene.setLayout([](Scene& built) {
    GameObject& canvas = built.create("Canvas");
    GameObject& panel = built.create("Panel", &canvas);
    // The Follower below this panel is hidden with it, and the check has to read it all the same.
    panel.setActive(false);
    Follower& follower = built.create("Follower", &panel).addComponent<Follower>();
    // Two faults from one component: leader is never set, and the second mark is empty while the
    // first is filled.
    follower.marks = {Ref<GameObject>(canvas), nullptr};
    built.create("Wired", &canvas).addComponent<Follower>().leader = canvas;
  });
  scene.loadNow();

  const auto& faults = scene.layoutFaults();
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_EQ(engine::describe(faults[0]), "layout fault: Canvas/Panel/Follower has no GameObject in its field leader");
  EXPECT_EQ(engine::describe(faults[1]), "layout fault: Canvas/Panel/Follower has no GameObject in its field marks[1]");
  // Each fault goes to the log as an error as well as into layoutFaults.
  EXPECT_EQ(Log::count(Log::Level::Error, "layout fault: "), 2);
}

TEST_F(RequiredRefsTest, AGuardTellsAMissingReferenceOnceAndAPresentOneNever) {
  Scene scene;
  scene.setLayout([](Scene& built) { built.create("Lonely").addComponent<Follower>(); });
  scene.loadNow();
  // The load has already logged the empty leader as a layout fault; without this the counts below
  // would include that line.
  Log::clearLines();
  Follower& follower = *scene.find("Lonely")->getComponent<Follower>();

  EXPECT_FALSE(engine::present(follower, "leader", follower.leader));
  // The second call still answers false, but adds no second line to the log.
  EXPECT_FALSE(engine::present(follower, "leader", follower.leader));
  EXPECT_EQ(Log::count(Log::Level::Error, "Lonely has no GameObject in its field leader"), 1);

  follower.leader = scene.find("Lonely");
  EXPECT_TRUE(engine::present(follower, "leader", follower.leader));
  // The one line is the earlier report: a guard on a filled reference logs nothing.
  EXPECT_EQ(Log::lines().size(), 1u);
}

namespace {

// Lists no references; placed ahead of a Follower on the same object, it must not keep the check
// from reading on.
class Plain : public engine::Behaviour<Plain> {};

// A component of a class of its own below Component, as the colliders are.
class DirectFollower : public engine::Component {
 public:
  Ref<GameObject> leader;
  void requiredRefs(engine::RequiredRefs& refs) const override { refs.need("leader", leader); }
  std::unique_ptr<Component> clone() const override { return std::make_unique<DirectFollower>(*this); }
};

}  // namespace

TEST_F(RequiredRefsTest, TheCheckReadsEveryKindOfComponentThatListsReferencesWhereverItIs) {
  Scene scene;
  scene.setLayout([](Scene& built) {
    GameObject& mixed = built.create("Mixed");
    mixed.addComponent<Plain>();
    mixed.addComponent<Follower>();
    GameObject& original = built.create("Original");
    original.addComponent<Plain>();
    original.addComponent<Follower>();
    // A clone made during the layout is checked as an object of its own, under its own name.
    built.instantiate(original);
    built.create("Direct").addComponent<DirectFollower>();
    built.create("Quiet").addComponent<Plain>();
  });
  scene.loadNow();

  std::vector<std::string> described;
  for (const auto& fault : scene.layoutFaults()) described.push_back(engine::describe(fault));
  // Faults come in the order the objects were made, and Quiet, with nothing to list, is absent.
  EXPECT_EQ(described, (std::vector<std::string>{
                           "layout fault: Mixed has no GameObject in its field leader",
                           "layout fault: Original has no GameObject in its field leader",
                           "layout fault: Original(Clone) has no GameObject in its field leader",
                           "layout fault: Direct has no GameObject in its field leader",
                       }));
}
