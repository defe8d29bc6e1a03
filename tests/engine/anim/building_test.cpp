/*
 * Checks how an animation state is put together: how long it lasts, which keys, events and tracks
 * it keeps, and what an animator does with the states added to it. The first two tests build
 * states and inspect them without a scene; the last one plays them in a harness. Warnings are
 * counted in the engine's shared log, so the log is cleared before each state or scene is built.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "support/Harness.h"

using engine::Animator;
using engine::Scene;
using engine::anim::State;
using engine::anim::Track;
using engine::Log::Level;
using testing_support::Harness;

TEST(AnimatorBuilding, AStateLastsUntilItsLastKeyOrEventUnlessAskedForLonger) {
  struct Row {
    const char* name;
    std::optional<float> askedLength;
    float lastKey;
    float lastEvent;
    float length;
    int warnings;
  };
  const Row rows[] = {
      {"keys end last", std::nullopt, 0.8f, 0.5f, 0.8f, 0},
      {"an event ends last", std::nullopt, 0.3f, 0.6f, 0.6f, 0},
      {"a pause after the keys", 1.5f, 0.8f, 0.5f, 1.5f, 0},
      {"asked too short", 0.4f, 0.8f, 0.2f, 0.8f, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    engine::Log::clearLines();
    State state("Clip");
    // The length is asked for before the keys exist, so a short request has to give way to what is
    // added later: 0.4 asked with a last key at 0.8 gives 0.8 and one warning.
    if (row.askedLength) state.length(*row.askedLength);
    state.track(Track::alpha().key(0, 1).key(row.lastKey, 0)).event(row.lastEvent, "Done");
    EXPECT_FLOAT_EQ(state.length(), row.length);
    EXPECT_EQ(engine::Log::count(Level::Warning, "\"Clip\""), row.warnings);
  }
}

TEST(AnimatorBuilding, BadKeysEventsAndTracksAreLeftOutWithAWarning) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr float infinity = std::numeric_limits<float>::infinity();
  engine::Log::clearLines();
  State state = State("Clip")
                    .track(Track::localPositionX().key(-1, 5).key(nan, 5).key(0.5f, infinity).key(0.25f, 3))
                    .track(Track::localScale())
                    .event(-0.5f, "Early")
                    .event(0.1f, "")
                    .length(-2);
  // One warning for each refused key: the negative time, the time that is not a number and the
  // infinite value. The key at 0.25 is the only one left, and as the length of -2 is refused too,
  // it sets the state's length.
  EXPECT_EQ(engine::Log::count(Level::Warning, "local position x track"), 3);
  EXPECT_EQ(engine::Log::count(Level::Warning, "local scale track"), 1);
  EXPECT_EQ(engine::Log::count(Level::Warning, "event"), 2);
  EXPECT_EQ(engine::Log::count(Level::Warning, "length of -2"), 1);
  ASSERT_EQ(state.tracks().size(), 1u);
  ASSERT_EQ(state.tracks()[0].keys().size(), 1u);
  EXPECT_EQ(state.tracks()[0].keys()[0].time, 0.25f);
  EXPECT_TRUE(state.events().empty());
  EXPECT_FLOAT_EQ(state.length(), 0.25f);
}

TEST(AnimatorBuilding, ALoopWithoutLengthPlaysOnceAndASameNamedStateReplacesTheOld) {
  engine::Log::clearLines();
  Harness harness({[](Scene& scene) {
    scene.create("Hero")
        .addComponent<Animator>()
        .add(State("Idle").looping().event(0, "Nothing"))
        .add(State("Slide").track(Track::localPositionX().key(0, 0).key(1, 100)))
        .add(State("Slide").track(Track::localPositionX().key(0, 0).key(1, -100)));
  }});
  // Its one event is at 0, so a pass takes no time and repeating it would never move on.
  EXPECT_EQ(engine::Log::count(Level::Warning, "\"Idle\" loops but has no length"), 1);
  Animator& animator = *harness.scene().find("Hero")->getComponent<Animator>();
  animator.play("Idle");
  harness.frames(2);
  EXPECT_FALSE(animator.isPlaying("Idle"));

  animator.play("Slide");
  // Half a second, halfway through the slide. The second state named Slide leads to -50; the first
  // would have led to 50.
  harness.frames(30);
  EXPECT_NEAR(harness.scene().find("Hero")->transform.localPosition.x, -50, 0.01f);
}
