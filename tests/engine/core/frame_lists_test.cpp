// The frame passes visit the components that have hooks for them, in hierarchy order, as the
// scene stood when the pass began, while objects come, go, move, show and hide.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Recorder.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "support/Harness.h"

using engine::Component;
using engine::GameObject;
using engine::Scene;
using testing_support::Harness;

namespace {

using Calls = std::vector<std::string>;

// Writes "<object>.<index>" for each update and "<object>.<index>~" for each physics step, and
// runs what the test gives it from its update.
class Ticker : public engine::Behaviour<Ticker> {
 public:
  Ticker(Calls& journal, int index = 0) : calls(&journal), index_(index) {}
  void update() override {
    calls->push_back(gameObject().name + "." + std::to_string(index_));
    if (onUpdate) onUpdate(*this);
  }
  void fixedUpdate() override { calls->push_back(gameObject().name + "." + std::to_string(index_) + "~"); }
  std::function<void(Ticker&)> onUpdate;
  Calls* calls;

 private:
  int index_;
};

// A component with no frame hooks at all.
class Still : public engine::Behaviour<Still> {};

Calls updatesOfOneFrame(Harness& harness, Calls& calls) {
  calls.clear();
  harness.scene().update();
  return calls;
}

Ticker& tickerOn(Scene& scene, const std::string& name) { return *scene.find(name)->getComponent<Ticker>(); }

}  // namespace

TEST(FrameLists, UpdatesFollowTheHierarchyAndComponentOrderAsItChanges) {
  Calls calls;
  Harness harness({[&](Scene& scene) {
    GameObject& a = scene.create("a");
    a.addComponent<Ticker>(calls, 1);
    a.addComponent<Still>();
    a.addComponent<Ticker>(calls, 2);
    GameObject& b = scene.create("b", &a);
    b.addComponent<Ticker>(calls);
    scene.create("c").addComponent<Ticker>(calls);
    scene.create("d", &b).addComponent<Ticker>(calls);
  }});
  harness.frames(1);
  EXPECT_EQ(updatesOfOneFrame(harness, calls), (Calls{"a.1", "a.2", "b.0", "d.0", "c.0"}));

  Scene& scene = harness.scene();
  // Moved to the end of the roots, with its child.
  scene.find("b")->setParent(nullptr);
  EXPECT_EQ(updatesOfOneFrame(harness, calls), (Calls{"a.1", "a.2", "c.0", "b.0", "d.0"}));
  // A component added to a shown object joins after its start, after the object's others.
  scene.find("a")->addComponent<Ticker>(calls, 3);
  harness.frames(1);
  EXPECT_EQ(updatesOfOneFrame(harness, calls), (Calls{"a.1", "a.2", "a.3", "c.0", "b.0", "d.0"}));
  // Disabled, hidden and removed ones drop out; enabled and shown again, they come back in place.
  GameObject& a = *scene.find("a");
  Component& second = *a.components()[2];
  second.setEnabled(false);
  scene.find("b")->setActive(false);
  a.removeComponent(*a.components()[3]);
  EXPECT_EQ(updatesOfOneFrame(harness, calls), (Calls{"a.1", "c.0"}));
  second.setEnabled(true);
  scene.find("b")->setActive(true);
  EXPECT_EQ(updatesOfOneFrame(harness, calls), (Calls{"a.1", "a.2", "c.0", "b.0", "d.0"}));
}

TEST(FrameLists, EachPassTakesOnlyTheComponentsWithItsHooks) {
  Calls calls;
  Harness harness({[&](Scene& scene) {
    GameObject& holder = scene.create("holder");
    holder.addComponent<Still>();
    holder.addComponent<Ticker>(calls);
    holder.addComponent<engine::Animator>();
  }});
  Scene& scene = harness.scene();
  ASSERT_EQ(scene.passMembers(engine::kUpdatePass).size(), 1u);
  EXPECT_NE(dynamic_cast<Ticker*>(scene.passMembers(engine::kUpdatePass)[0]), nullptr);
  ASSERT_EQ(scene.passMembers(engine::kFixedUpdatePass).size(), 1u);
  EXPECT_NE(dynamic_cast<Ticker*>(scene.passMembers(engine::kFixedUpdatePass)[0]), nullptr);
  ASSERT_EQ(scene.passMembers(engine::kAnimationPass).size(), 1u);
  EXPECT_NE(dynamic_cast<engine::Animator*>(scene.passMembers(engine::kAnimationPass)[0]), nullptr);

  harness.frames(1);
  calls.clear();
  scene.fixedUpdate();
  EXPECT_EQ(calls, (Calls{"holder.0~"}));
}

// What an update does to the scene takes effect as a walk of the scene at the start of the pass
// would have it: later components hidden, disabled or removed now are skipped; components that
// join now (new, shown or enabled) wait for the next pass; a destroy waits for the frame's end.
TEST(FrameLists, ChangesMadeDuringAPassActAsTheyDidWithAWalkOfTheScene) {
  struct Case {
    std::string what;
    std::function<void(Scene&)> duringFirstUpdate;
    Calls thisPass;
    Calls nextPass;
  };
  const std::vector<Case> cases{
      {"hide a later object", [](Scene& s) { s.find("c")->setActive(false); }, {"a.0", "b.0"}, {"a.0", "b.0"}},
      {"disable a later component", [](Scene& s) { tickerOn(s, "b").setEnabled(false); }, {"a.0", "c.0"},
       {"a.0", "c.0"}},
      {"remove a later component", [](Scene& s) { s.find("b")->removeComponent(tickerOn(s, "b")); }, {"a.0", "c.0"},
       {"a.0", "c.0"}},
      {"show a hidden started object", [](Scene& s) { s.find("h")->setActive(true); }, {"a.0", "b.0", "c.0"},
       {"a.0", "b.0", "c.0", "h.0"}},
      {"enable a disabled started component", [](Scene& s) { tickerOn(s, "h").setEnabled(true); },
       {"a.0", "b.0", "c.0"}, {"a.0", "b.0", "c.0", "h.0"}},
      {"destroy a later object", [](Scene& s) { s.destroy(*s.find("b")); }, {"a.0", "b.0", "c.0"}, {"a.0", "c.0"}},
      {"create an object that starts next frame",
       [](Scene& s) { s.create("n", s.find("a")).addComponent<Ticker>(*tickerOn(s, "a").calls); },
       {"a.0", "b.0", "c.0"}, {"a.0", "n.0", "b.0", "c.0"}},
      {"move a later object before this one", [](Scene& s) { s.find("c")->setParent(s.find("a")); },
       {"a.0", "b.0", "c.0"}, {"a.0", "c.0", "b.0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Calls calls;
    Harness harness({[&](Scene& scene) {
      for (const char* name : {"a", "b", "c", "h"}) scene.create(name).addComponent<Ticker>(calls);
    }});
    Scene& scene = harness.scene();
    harness.frames(1);  // every one has started
    scene.find("h")->setActive(false);
    if (c.what == "enable a disabled started component") {
      scene.find("h")->setActive(true);
      tickerOn(scene, "h").setEnabled(false);
    }
    bool done = false;
    tickerOn(scene, "a").onUpdate = [&](Ticker&) {
      if (!std::exchange(done, true)) c.duringFirstUpdate(scene);
    };
    EXPECT_EQ(updatesOfOneFrame(harness, calls), c.thisPass);
    harness.frames(1);  // the frame's end: starts, destroys
    EXPECT_EQ(updatesOfOneFrame(harness, calls), c.nextPass);
  }
}

namespace {
// Shows another object from its start hook.
class ShowsOnStart : public engine::Behaviour<ShowsOnStart> {
 public:
  explicit ShowsOnStart(std::string shown) : shown_(std::move(shown)) {}
  void start() override { scene().find(shown_)->setActive(true); }

 private:
  std::string shown_;
};
}  // namespace

// Starts that wait (a hidden object, a disabled component) wait through frames in which nothing
// changes, and run once they can, in the order their components woke, whichever is freed first;
// a start that frees another waiting one hands it to the next frame.
TEST(FrameLists, WaitingStartsOutlastQuietFramesAndKeepTheOrderTheyWokeIn) {
  Journal journal;
  Harness harness({[&](Scene& scene) {
    for (const char* name : {"early", "disabled", "freer", "freed", "started"})
      scene.create(name).addComponent<Recorder>(journal);
  }});
  Scene& scene = harness.scene();
  auto recorderOn = [&scene](const char* name) { return scene.find(name)->getComponent<Recorder>(); };
  scene.find("early")->setActive(false);
  recorderOn("disabled")->setEnabled(false);
  scene.find("freer")->setActive(false);
  scene.find("freed")->setActive(false);
  harness.frames(5);
  auto starts = [&journal] {
    std::vector<std::string> found;
    for (const std::string& entry : journal.entries)
      if (entry.ends_with(":start")) found.push_back(entry);
    return found;
  };
  EXPECT_EQ(starts(), (std::vector<std::string>{"started:start"}));

  recorderOn("disabled")->setEnabled(true);
  scene.find("early")->setActive(true);
  harness.frames(3);
  EXPECT_EQ(starts(), (std::vector<std::string>{"started:start", "early:start", "disabled:start"}));

  // Shown from a start hook (before the physics steps): its start comes before the frame's
  // updates all the same.
  scene.find("freer")->addComponent<ShowsOnStart>("freed");
  scene.find("freer")->setActive(true);
  harness.frames(1);
  EXPECT_EQ(starts(), (std::vector<std::string>{"started:start", "early:start", "disabled:start", "freer:start",
                                                "freed:start"}));
  EXPECT_EQ(recorderOn("freed")->updates, 1);
}
