/*
 * Runs scenes through a Harness and checks when component hooks fire, from the entries that
 * Recorders add to a shared Journal as "<object>:<hook>". Building the layout wakes and enables
 * the shown objects; a frame then runs the waiting starts and the updates, and carries out
 * destroys at its end. The journal is declared ahead of the harness so that it outlives the
 * components that write to it.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Scene.h"
#include "support/Harness.h"

using engine::GameObject;
using engine::Scene;
using testing_support::Harness;

namespace {

// Drops the entries that hold the fragment anywhere in them and keeps the rest in their order, so
// back() still means the latest one kept.
std::vector<std::string> without(const std::vector<std::string>& entries, const std::string& fragment) {
  std::vector<std::string> kept;
  for (const auto& entry : entries)
    if (entry.find(fragment) == std::string::npos) kept.push_back(entry);
  return kept;
}

}  // namespace

TEST(Lifecycle, CreationWaitsForTheWholeLayoutAndHiddenObjectsWakeWhenShown) {
  Journal journal;
  Harness harness({[&](Scene& scene) {
    GameObject& first = scene.create("first");
    first.addComponent<Recorder>(journal);
    journal.add("layout built first");
    GameObject& hidden = scene.create("hidden", &first);
    hidden.addComponent<Recorder>(journal);
    // Hidden only after its component was added, yet that component must not wake: hooks are held
    // until the whole layout has run, and the state at that point decides.
    hidden.setActive(false);
    scene.create("second").addComponent<Recorder>(journal);
  }});
  // Awake and enable of every shown object, in hierarchy order, after the layout; no start yet.
  EXPECT_EQ(journal.entries,
            (std::vector<std::string>{"layout built first", "first:awake", "first:enable", "second:awake",
                                      "second:enable"}));
  harness.frames(1);
  EXPECT_EQ(journal.count("first:start"), 1);
  EXPECT_EQ(journal.count("second:start"), 1);
  EXPECT_EQ(journal.count("hidden:awake"), 0);

  GameObject* hidden = harness.scene().find("first/hidden");
  ASSERT_NE(hidden, nullptr);
  hidden->setActive(true);
  // Showing wakes the component inside setActive, with no frame in between: awake comes first and
  // enable is the last entry.
  EXPECT_EQ(journal.entries.back(), "hidden:enable");
  EXPECT_EQ(journal.count("hidden:awake"), 1);
  EXPECT_EQ(journal.count("hidden:start"), 0) << "start waits for the next frame";
  harness.frames(1);
  EXPECT_EQ(journal.count("hidden:start"), 1);

  // Awake and start happen once in a component's life, enable and disable at each change: the
  // first showing and this one make two enables, with one disable between them.
  hidden->setActive(false);
  hidden->setActive(true);
  harness.frames(3);
  EXPECT_EQ(journal.count("hidden:awake"), 1);
  EXPECT_EQ(journal.count("hidden:start"), 1);
  EXPECT_EQ(journal.count("hidden:enable"), 2);
  EXPECT_EQ(journal.count("hidden:disable"), 1);
}

TEST(Lifecycle, HidingAParentHidesItsSubtreeAndUpdatesStop) {
  Journal journal;
  // Set by the layout, which has run when the Harness constructor returns; the bare pointer stays
  // good because this test destroys nothing.
  Recorder* child = nullptr;
  Harness harness({[&](Scene& scene) {
    GameObject& parent = scene.create("parent");
    child = &scene.create("child", &parent).addComponent<Recorder>(journal);
  }});
  harness.frames(2);
  EXPECT_EQ(child->updates, 2);
  harness.scene().find("parent")->setActive(false);
  EXPECT_FALSE(child->gameObject().activeInHierarchy());
  // Hiding the parent leaves the child's own flag alone; only the state combined with its
  // ancestors turns false.
  EXPECT_TRUE(child->gameObject().activeSelf());
  EXPECT_EQ(journal.entries.back(), "child:disable");
  harness.frames(2);
  // Two more frames have run and the count is still the 2 from before the hiding.
  EXPECT_EQ(child->updates, 2);
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadNull) {
  Journal journal;
  Harness harness({[&](Scene& scene) { scene.create("doomed").addComponent<Recorder>(journal); }});
  harness.frames(1);
  GameObject* doomed = harness.scene().find("doomed");
  engine::Ref<GameObject> object(doomed);
  engine::Ref<Recorder> recorder(doomed->getComponent<Recorder>());
  harness.scene().destroy(*doomed);
  EXPECT_TRUE(object) << "still there until the end of the frame";
  harness.frames(1);
  EXPECT_FALSE(object);
  EXPECT_FALSE(recorder);
  EXPECT_EQ(harness.scene().find("doomed"), nullptr);
  // With destroy as the last entry and a single disable counted, the disable must have come before
  // the destroy.
  EXPECT_EQ(without(journal.entries, ":awake").back(), "doomed:destroy");
  EXPECT_EQ(journal.count("doomed:disable"), 1);
}

// What is made after a destroy takes over the lifetimes it ended; the old handles stay null.
TEST(Lifecycle, HandlesToTheDestroyedStayNullWhenLaterObjectsAreMade) {
  Journal journal;
  Harness harness({[&](Scene& scene) { scene.create("doomed").addComponent<Recorder>(journal); }});
  GameObject* doomed = harness.scene().find("doomed");
  engine::Ref<GameObject> object(doomed);
  engine::Ref<Recorder> recorder(doomed->getComponent<Recorder>());
  harness.scene().destroy(*doomed);
  harness.frames(1);
  GameObject& successor = harness.scene().create("successor");
  engine::Ref<Recorder> successorRecorder(&successor.addComponent<Recorder>(journal));
  EXPECT_FALSE(object);
  EXPECT_FALSE(recorder);
  // New handles must reach the new object while the old ones, made for the object before it, stay
  // null.
  EXPECT_EQ(engine::Ref<GameObject>(&successor).get(), &successor);
  EXPECT_EQ(successorRecorder.get(), successor.getComponent<Recorder>());
  harness.scene().destroy(successor);
  harness.frames(1);
  // The end of a lifetime that was taken over must be noticed just as the first end was.
  EXPECT_FALSE(successorRecorder);
}

TEST(Lifecycle, RemovedComponentIsGoneAtOnce) {
  Journal journal;
  Harness harness({[&](Scene& scene) { scene.create("holder").addComponent<Recorder>(journal); }});
  GameObject* holder = harness.scene().find("holder");
  engine::Ref<Recorder> recorder(holder->getComponent<Recorder>());
  // Unlike Scene::destroy, this does not wait for the end of the frame: the component passed in no
  // longer exists when the call returns.
  holder->removeComponent(*recorder);
  EXPECT_FALSE(recorder);
  EXPECT_EQ(holder->getComponent<Recorder>(), nullptr);
  EXPECT_EQ(journal.count("holder:destroy"), 1);
  // The frames afterwards must get by without the removed component; a pass that still listed it
  // would visit something that is gone.
  harness.frames(2);
}

TEST(Lifecycle, CloneCopiesTheHierarchyAndRunsItsOwnCreation) {
  Journal journal;
  Harness harness({[&](Scene& scene) {
    GameObject& templateObject = scene.create("Knife");
    templateObject.tag = "Knife";
    templateObject.transform.localPosition = {0, -3, 0};
    templateObject.addComponent<Recorder>(journal);
    scene.create("Blade", &templateObject).addComponent<Recorder>(journal);
    // Hidden before the layout ends, so neither the template nor its Blade wakes, and their
    // entries stay out of the journal.
    templateObject.setActive(false);
  }});
  GameObject& original = *harness.scene().find("Knife");
  GameObject& clone = harness.scene().instantiate(original);
  EXPECT_EQ(journal.count("Knife(Clone):awake"), 0) << "a hidden template gives a hidden clone";
  clone.setActive(true);
  EXPECT_EQ(journal.count("Knife(Clone):awake"), 1);
  // Only the root of a clone gets a new name, so both Blades would write this same entry; a count
  // of 1 means that the clone's woke and the template's did not.
  EXPECT_EQ(journal.count("Blade:awake"), 1);
  EXPECT_EQ(journal.count("Knife:awake"), 0) << "the template itself never woke";
  EXPECT_EQ(clone.tag, "Knife");
  EXPECT_EQ(clone.position(), (engine::Vec3{0, -3, 0}));
  ASSERT_EQ(clone.childCount(), 1u);
  // The child's component must be a copy of its own, not one shared with the template.
  EXPECT_NE(clone.child(0).getComponent<Recorder>(), original.child(0).getComponent<Recorder>());
  harness.frames(1);
  EXPECT_EQ(journal.count("Knife(Clone):start"), 1);
}

TEST(Lifecycle, FocusReachesEveryShownComponent) {
  Journal journal;
  Harness harness({[&](Scene& scene) {
    scene.create("a").addComponent<Recorder>(journal);
    GameObject& hidden = scene.create("b");
    hidden.addComponent<Recorder>(journal);
    hidden.setActive(false);
  }});
  harness.app().setFocus(false);
  // A repeated false is no change of focus, so it must not give a second blur.
  harness.app().setFocus(false);
  harness.app().setFocus(true);
  EXPECT_EQ(journal.count("a:blur"), 1);
  EXPECT_EQ(journal.count("a:focus"), 1);
  EXPECT_EQ(journal.count("b:blur"), 0);
}

namespace {
// Its start makes an object with a disabled Recorder: a component woken while the starts are
// run, which then waits.
class Maker : public engine::Behaviour<Maker> {
 public:
  explicit Maker(Journal& journal) : journal_(&journal) {}
  // The component wakes first and is disabled before its start can run, which leaves that start
  // waiting.
  void start() override { scene().create("made").addComponent<Recorder>(*journal_).setEnabled(false); }

 private:
  Journal* journal_;
};

// Keeps the journal's order and any repeats, so comparing the result checks the order of the
// starts and that none ran twice.
std::vector<std::string> starts(const Journal& journal) {
  std::vector<std::string> found;
  for (const std::string& entry : journal.entries)
    if (entry.ends_with(":start")) found.push_back(entry);
  return found;
}
}  // namespace

// Starts run in the order their components woke, whatever kept them waiting: a component that
// a start hook wakes waits between the disabled ones around that hook, and one woken while the
// others wait starts on its own.
TEST(Lifecycle, WaitingStartsKeepTheOrderTheirComponentsWokeIn) {
  Journal journal;
  Harness harness({[&](Scene& scene) {
    scene.create("early").addComponent<Recorder>(journal).setEnabled(false);
    scene.create("maker").addComponent<Maker>(journal);
    scene.create("late").addComponent<Recorder>(journal).setEnabled(false);
  }});
  harness.frames(1);
  harness.scene().create("later").addComponent<Recorder>(journal);
  harness.frames(1);
  EXPECT_EQ(starts(journal), (std::vector<std::string>{"later:start"}));
  // Enabled in the reverse of the order expected below, so starts that followed the enabling would
  // fail the test.
  for (const char* name : {"late", "made", "early"}) harness.scene().find(name)->getComponent<Recorder>()->setEnabled(true);
  harness.frames(1);
  // made woke later than late but starts before it: it takes its place from maker's start hook,
  // which stood between early and late. The "later" object started a frame earlier, as nothing
  // held it back.
  EXPECT_EQ(starts(journal), (std::vector<std::string>{"later:start", "early:start", "made:start", "late:start"}));
}
