// Content that a hidden object makes when it is first needed behaves as if the load had made it:
// the same objects in the same places, the same hooks in the same order; and a load that never
// needs it never makes it.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/RequiredRefs.h"
#include "engine/core/Scene.h"
#include "support/Harness.h"

using engine::GameObject;
using engine::Scene;
using testing_support::Harness;

namespace {

// A hidden panel with two levels of content, with or without the wait; `builds` counts the times
// its content is made.
struct PanelLayout {
  bool deferred;
  Journal& journal;
  int& builds;

  static void content(GameObject& panel, Journal& journal) {
    Scene& scene = panel.scene();
    // Reading the panel's components is one of the things that makes waiting content, and so is
    // creating a child under it. The wait must therefore be over by the time this runs as the
    // callback, or it would start itself again.
    panel.getComponent<Recorder>()->cancelAfterTicks = 7;  // a setting of the panel's own component
    GameObject& row = scene.create("Row", &panel);
    row.addComponent<Recorder>(journal);
    scene.create("Cell", &row).addComponent<Recorder>(journal);
    GameObject& hint = scene.create("Hint", &panel);
    hint.addComponent<Recorder>(journal);
    // Hidden in its own right, so it must stay asleep even when the panel is shown.
    hint.setActive(false);
  }

  void operator()(Scene& scene) const {
    scene.create("before").addComponent<Recorder>(journal);
    GameObject& panel = scene.create("Panel");
    panel.addComponent<Recorder>(journal);
    // Hidden before any content is added, so in the eager layout too the content does not wake
    // during the load.
    panel.setActive(false);
    if (deferred) {
      // The callback runs long after this function has returned. It captures pointers to the
      // test's own journal and counter rather than this layout object, so it depends only on those
      // two staying alive.
      Journal* log = &journal;
      int* count = &builds;
      panel.deferContent([log, count](GameObject& self) {
        ++*count;
        content(self, *log);
      });
    } else {
      content(panel, journal);
    }
    scene.create("after").addComponent<Recorder>(journal);
  }
};

// Lists an object and everything below it, parents first, as paths. For the shown panel this gives
// "Panel", "Panel/Row", "Panel/Row/Cell" and "Panel/Hint (hidden)". Counting children makes
// waiting content, so call it only once that is wanted.
std::vector<std::string> shape(const GameObject& object) {
  std::vector<std::string> names{object.name + (object.activeSelf() ? "" : " (hidden)")};
  for (size_t i = 0; i < object.childCount(); ++i)
    for (const std::string& below : shape(object.child(i))) names.push_back(object.name + "/" + below);
  return names;
}

}  // namespace

TEST(DeferredContent, ShownLaterItMakesTheSameObjectsAndHooksAsALoadThatMadeIt) {
  Journal eagerJournal, deferredJournal;
  int eagerBuilds = 0, builds = 0;
  Harness eager({PanelLayout{false, eagerJournal, eagerBuilds}});
  Harness deferred({PanelLayout{true, deferredJournal, builds}});
  for (Harness* harness : {&eager, &deferred}) harness->frames(2);
  EXPECT_EQ(builds, 0) << "hidden and never looked into";
  // Roots keep the order of creation, so index 1 is the panel. Going by position avoids a search,
  // which could make the content.
  EXPECT_TRUE(deferred.scene().roots()[1]->contentDeferred());

  for (Harness* harness : {&eager, &deferred}) {
    harness->scene().roots()[1]->setActive(true);
    harness->frames(2);
  }
  EXPECT_EQ(builds, 1);
  // Compares whole journals, so a hook that is missing, doubled or out of order fails, and so does
  // a hook on "before" or "after" that moved.
  EXPECT_EQ(deferredJournal.entries, eagerJournal.entries);
  EXPECT_EQ(shape(*deferred.scene().roots()[1]), shape(*eager.scene().roots()[1]));
  EXPECT_EQ(deferred.scene().find("Panel")->getComponent<Recorder>()->cancelAfterTicks, 7);

  // Hidden and shown again, it is not made twice; a reload makes a fresh panel that waits again.
  deferred.scene().roots()[1]->setActive(false);
  deferred.scene().roots()[1]->setActive(true);
  EXPECT_EQ(builds, 1);
  // The load is only requested here and happens while the frames run. The count stays at 1 because
  // the new panel is hidden again and nobody looks into it.
  deferred.scene().requestLoad();
  deferred.frames(2);
  EXPECT_EQ(builds, 1);
  EXPECT_TRUE(deferred.scene().roots()[1]->contentDeferred());
}

// Whatever looks into the hidden panel finds its content there, as it would have without the wait.
TEST(DeferredContent, LookingIntoItMakesItFirst) {
  struct Case {
    std::string what;
    std::function<void(Scene&, GameObject& panel)> look;
  };
  // Every entry looks in by a different route and would pass just as well on a panel made during
  // the load. Row and Hint are children 0 and 1, so whatever is put under the panel from outside
  // has to land at index 2.
  const std::vector<Case> cases{
      {"a path through it", [](Scene& s, GameObject&) { EXPECT_NE(s.find("Panel/Row/Cell"), nullptr); }},
      {"a search by name", [](Scene& s, GameObject&) { EXPECT_NE(s.find("Cell"), nullptr); }},
      {"its children", [](Scene&, GameObject& panel) { EXPECT_EQ(panel.childCount(), 2u); }},
      {"its own components",
       [](Scene&, GameObject& panel) { EXPECT_EQ(panel.getComponent<Recorder>()->cancelAfterTicks, 7); }},
      {"a copy of it", [](Scene& s, GameObject& panel) { EXPECT_EQ(s.instantiate(panel).childCount(), 2u); }},
      {"an object put under it",
       [](Scene& s, GameObject& panel) {
         s.find("after")->setParent(&panel);
         EXPECT_EQ(panel.child(2).name, "after") << "after the content it would have found there";
       }},
      {"an object made under it",
       [](Scene& s, GameObject& panel) { EXPECT_EQ(s.create("Extra", &panel).parent()->child(2).name, "Extra"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Journal journal;
    int builds = 0;
    Harness harness({PanelLayout{true, journal, builds}});
    harness.frames(1);
    GameObject& panel = *harness.scene().roots()[1];
    c.look(harness.scene(), panel);
    // Exactly one: the look made the content, and a route that touches the panel several times did
    // not make it again.
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(journal.count("Row:awake"), 0) << "made, but hidden like the rest of the panel";
  }
}

TEST(DeferredContent, ASearchElsewhereLeavesItWaitingAndADestroyedPanelIsNeverMade) {
  Journal journal;
  int builds = 0;
  Harness harness({PanelLayout{true, journal, builds}});
  Scene& scene = harness.scene();
  EXPECT_NE(scene.find("before"), nullptr) << "found before the search reaches the panel";
  // The path starts at another root, so its failure gives no reason to look inside the panel.
  EXPECT_EQ(scene.find("after/Missing"), nullptr);
  // Finding the panel by its own name does not need its content, as the zero below confirms.
  scene.destroy(*scene.find("Panel"));
  harness.frames(1);
  EXPECT_EQ(scene.find("Panel"), nullptr);
  EXPECT_EQ(builds, 0);
  EXPECT_EQ(journal.count("Panel:destroy"), 0) << "it never woke";
}

TEST(DeferredContent, ItsMissingReferencesAreReportedWhenItIsMade) {
  class Needy : public engine::Behaviour<Needy> {
   public:
    engine::Ref<GameObject> target;
    void requiredRefs(engine::RequiredRefs& refs) const override { refs.need("target", target); }
  };
  // A process-wide switch, set before the harness loads the scene and put back at the end so that
  // later tests get the usual handling.
  Scene::tolerateLayoutFaults(true);
  Harness harness({[](Scene& scene) {
    GameObject& panel = scene.create("Panel");
    panel.setActive(false);
    panel.deferContent([](GameObject& self) { self.scene().create("Broken", &self).addComponent<Needy>(); });
  }});
  // The load has nothing to report yet, because the object with the empty reference does not
  // exist.
  EXPECT_TRUE(harness.scene().layoutFaults().empty());
  harness.scene().find("Panel")->setActive(true);
  // Asserted, as the next line reads the first entry. The fault carries the object's full path,
  // although it was made after the load.
  ASSERT_EQ(harness.scene().layoutFaults().size(), 1u);
  EXPECT_EQ(harness.scene().layoutFaults()[0].object, "Panel/Broken");
  Scene::tolerateLayoutFaults(false);
}
