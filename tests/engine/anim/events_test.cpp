/*
 * Checks when an animator calls the operations its events name, and what becomes of playback when
 * such an operation hides, destroys or redirects its own object. A harness builds a scene and
 * steps it by sixtieths of a second; the animator passes the event times and calls the EventProbe
 * on the same object, which notes each name in order. Tests compare that list as a whole, so a
 * missing, extra or misplaced call fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventProbe.h"
#include "SceneLookup.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/Harness.h"

using engine::Animator;
using engine::GameObject;
using engine::Ref;
using engine::Scene;
using engine::anim::State;
using engine::anim::Track;
using testing_support::Harness;
using Calls = std::vector<std::string>;

namespace {

// An object with an EventProbe and an animator that plays `state` from the start.
Scene::Layout oneAnimated(std::string name, State state, std::string stateToPlay = {}) {
  // Captures by copy, because the harness runs the layout after this function has returned and its
  // parameters are gone.
  return [=](Scene& scene) {
    GameObject& object = scene.create(name);
    object.addComponent<EventProbe>(stateToPlay);
    object.addComponent<Animator>().add(state).setDefaultState(state.name());
  };
}

// Refers to the probe's own list, so it shows later calls too and is valid only while the probe
// lives.
const Calls& calls(Harness& harness, const std::string& path) {
  return object(harness, path).getComponent<EventProbe>()->calls;
}

}  // namespace

TEST(AnimatorEvents, EachEventFiresOnceAsPlaybackPassesItInTimeOrder) {
  // The events are added out of time order on purpose. The two at 0.5 share a moment and must fire
  // in the order they were added, Land before Late.
  Harness harness(
      {oneAnimated("Thrower", State("Throw").length(1).event(0.5f, "Land").event(0, "Begin").event(0.5f, "Late"))});
  EXPECT_TRUE(calls(harness, "Thrower").empty()) << "events wait for the first advance, not the play";
  harness.frames(1);
  EXPECT_EQ(calls(harness, "Thrower"), Calls{"Begin"});
  // Runs well past the end of the one-second state, to show that a state that does not loop fires
  // nothing twice.
  harness.frames(120);
  EXPECT_EQ(calls(harness, "Thrower"), (Calls{"Begin", "Land", "Late"}));

  object(harness, "Thrower").getComponent<Animator>()->play("Throw");
  harness.frames(45);
  EXPECT_EQ(calls(harness, "Thrower"), (Calls{"Begin", "Land", "Late", "Begin", "Land", "Late"}));
}

TEST(AnimatorEvents, ALoopFiresItsEventsOnEveryPassWhateverTheFrameLength) {
  struct Row {
    float timeScale;
    int frames;  // 1.3 s of scaled time in all rows
  };
  // In the second row each frame covers 0.65 s, more than a whole pass of 0.5 s. The first frame
  // passes 0, 0.2 and 0.5, the second 0.7, 1.0 and 1.2, which gives the same six calls as 78 short
  // frames.
  const Row rows[] = {{1, 78}, {39, 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE("time scale " + std::to_string(row.timeScale));
    Harness harness(
        {oneAnimated("Pulse", State("Pulse").looping().length(0.5f).event(0, "Begin").event(0.2f, "Tick"))});
    engine::Time::setTimeScale(row.timeScale);
    harness.frames(row.frames);
    EXPECT_EQ(calls(harness, "Pulse"), (Calls{"Begin", "Tick", "Begin", "Tick", "Begin", "Tick"}));
  }
}

TEST(AnimatorEvents, AnEventThatHidesItsObjectEndsThePassAndShowingAgainRestarts) {
  Harness harness({oneAnimated("Label", State("PopUp")
                                            .track(Track::localScale().key(0, {0, 0, 1}).key(0.25f, {1, 1, 1}))
                                            .event(0.5f, "HideSelf")
                                            .event(0.5f, "Late")
                                            .event(0.75f, "Land"))});
  GameObject& label = object(harness, "Label");
  // 0.75 s, enough for all three events. Late shares its time with HideSelf and comes after it, so
  // its absence shows that the rest of the same step is dropped as well.
  harness.frames(45);
  EXPECT_FALSE(label.activeSelf());
  EXPECT_EQ(calls(harness, "Label"), Calls{"HideSelf"});
  harness.frames(60);
  EXPECT_EQ(calls(harness, "Label"), Calls{"HideSelf"});

  // Showing the object applies the start of the state at once: the scale is back at 0 before any
  // frame runs.
  label.setActive(true);
  EXPECT_EQ(label.transform.localScale.x, 0);
  harness.frames(45);
  EXPECT_EQ(calls(harness, "Label"), (Calls{"HideSelf", "HideSelf"}));
}

TEST(AnimatorEvents, AnEventThatPlaysAnotherStateEndsTheOldOne) {
  Harness harness({[](Scene& scene) {
    GameObject& thrower = scene.create("Thrower");
    thrower.addComponent<EventProbe>("Recoil");
    thrower.addComponent<Animator>()
        .add(State("Swing")
                 .track(Track::localPositionX().key(0, 0).key(1, 100))
                 .event(0.2f, "PlayOther")
                 .event(0.2f, "Late")
                 .event(0.5f, "Land"))
        .add(State("Recoil").track(Track::localPositionX().key(0, -10)).event(0, "Begin"))
        .setDefaultState("Swing");
  }});
  Animator& animator = *object(harness, "Thrower").getComponent<Animator>();
  // 0.25 s, just past the events at 0.2. Swing would have put x at about 25 by now, so -10 shows
  // that the old state no longer writes the position after the switch.
  harness.frames(15);
  EXPECT_EQ(animator.currentState(), "Recoil");
  EXPECT_FALSE(animator.isPlaying("Swing"));
  EXPECT_EQ(object(harness, "Thrower").transform.localPosition.x, -10);
  // Long enough for Swing's event at 0.5, had that state still been running behind the new one.
  harness.frames(60);
  EXPECT_EQ(calls(harness, "Thrower"), (Calls{"PlayOther", "Begin"}));
  EXPECT_EQ(object(harness, "Thrower").transform.localPosition.x, -10);
}

TEST(AnimatorEvents, AnEventMayDestroyTheObjectOrRemoveTheAnimator) {
  Harness harness({[](Scene& scene) {
    // Both operations take away what is calling them, the object or its animator, in the middle of
    // a step. Late is due at the same moment and must not follow.
    for (const char* operation : {"Vanish", "DropAnimator"}) {
      GameObject& object = scene.create(operation);
      object.addComponent<EventProbe>();
      object.addComponent<Animator>()
          .add(State("Go")
                   .track(Track::localPositionX().key(0, 0).key(1, 100))
                   .event(0.1f, operation)
                   .event(0.1f, "Late"))
          .setDefaultState("Go");
    }
  }});
  // A Ref turns false once its object is destroyed, so it can be tested afterwards where a plain
  // reference could not. The other object survives, and a plain reference does for it.
  Ref<GameObject> vanishing(object(harness, "Vanish"));
  GameObject& keeper = object(harness, "DropAnimator");
  harness.frames(10);
  EXPECT_FALSE(vanishing) << "destroyed at the end of the frame of its event";
  EXPECT_EQ(keeper.getComponent<Animator>(), nullptr);
  EXPECT_EQ(keeper.getComponent<EventProbe>()->calls, Calls{"DropAnimator"});
  // Wherever the last step left the object, it has to stay there, as nothing animates it any more.
  float x = keeper.transform.localPosition.x;
  harness.frames(30);
  EXPECT_EQ(keeper.transform.localPosition.x, x);
}

TEST(AnimatorEvents, AnOperationNoComponentHasIsReportedOnce) {
  Harness harness({oneAnimated("Pulse", State("Pulse").looping().length(0.1f).event(0.05f, "Nobody"))});
  // Clearing here loses no warning, since events wait for the first frame.
  engine::Log::clearLines();
  // One second of a 0.1 s loop passes the event about ten times, yet only one warning may be
  // logged.
  harness.frames(60);
  EXPECT_EQ(engine::Log::count(engine::Log::Level::Warning, "\"Nobody\""), 1);
}
