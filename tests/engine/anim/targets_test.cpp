/*
 * Checks how tracks find the objects they act on and what happens when a track cannot act. Targets
 * are given by a path below the animator's object, and a track that names none acts on the object
 * itself. The failing cases clear the log first, then count the messages, and where other tracks
 * share the state they check that these still move their objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "SceneLookup.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "support/Harness.h"

using engine::Animator;
using engine::Colour;
using engine::GameObject;
using engine::Scene;
using engine::anim::State;
using engine::anim::Track;
using engine::Log::Level;
using testing_support::Harness;

TEST(AnimatorTargets, AShownFlagTrackHidesAndShowsADescendantOnItsKeys) {
  Harness harness({[](Scene& scene) {
    GameObject& hero = scene.create("Hero");
    GameObject& star = scene.create("Star", &hero);
    scene.create("Glow", &star);
    hero.addComponent<Animator>()
        .add(State("Flash").track(Track::shown("Star/Glow").key(0, false).key(0.3f, true).key(0.6f, false)))
        .setDefaultState("Flash");
  }});
  GameObject& glow = object(harness, "Hero/Star/Glow");
  EXPECT_FALSE(glow.activeSelf());
  harness.frames(24);  // 0.4 s
  EXPECT_TRUE(glow.activeSelf());
  EXPECT_TRUE(glow.activeInHierarchy());
  // The total is now 42 frames or 0.7 s, past the key at 0.6 s that hides Glow again; the sample
  // at 0.4 s lay between the keys at 0.3 s and 0.6 s.
  harness.frames(18);  // 0.7 s
  EXPECT_FALSE(glow.activeSelf());
  EXPECT_TRUE(object(harness, "Hero").activeSelf());
}

TEST(AnimatorTargets, ATrackOnTheAnimatorsOwnShownFlagIsRefused) {
  engine::Log::clearLines();
  // The track is refused while the state is being built, so the warning is there before the scene
  // and its animator exist.
  State state = State("Vanish").track(Track::shown("").key(0, false));
  EXPECT_EQ(engine::Log::count(Level::Warning, "shown-flag track"), 1);
  EXPECT_TRUE(state.tracks().empty());

  Harness harness({[&](Scene& scene) { scene.create("Hero").addComponent<Animator>().add(state).play("Vanish"); }});
  harness.frames(5);
  EXPECT_TRUE(object(harness, "Hero").activeSelf());
}

TEST(AnimatorTargets, AMissingTargetIsReportedOnceAndTheOtherTracksStillPlay) {
  Harness harness({[](Scene& scene) {
    scene.create("Hero").addComponent<Animator>().add(State("Slide")
                                                          .track(Track::localPositionX("Nowhere").key(0, 0).key(1, 100))
                                                          .track(Track::localPositionX().key(0, 0).key(1, 100)));
  }});
  engine::Log::clearLines();
  Animator& animator = *object(harness, "Hero").getComponent<Animator>();
  animator.play("Slide");
  harness.frames(30);
  // The second play meets the missing target again without a second warning. It also restarts the
  // slide, so x ends at 50 after 30 more frames and not at 100.
  animator.play("Slide");
  harness.frames(30);
  EXPECT_EQ(engine::Log::count(Level::Warning, "\"Nowhere\""), 1);
  EXPECT_NEAR(object(harness, "Hero").transform.localPosition.x, 50, 0.01f);
}

TEST(AnimatorTargets, AColourTrackOnAnObjectWithNothingTintableOnlyWritesADebugLineOnce) {
  Harness harness({[](Scene& scene) {
    GameObject& hero = scene.create("Hero");
    scene.create("Plain", &hero);
    hero.addComponent<Animator>().add(State("Fade")
                                          .track(Track::alpha("Plain").key(0, 1).key(1, 0))
                                          .track(Track::colour("Plain").key(0, Colour{1, 1, 1, 1}).key(1, Colour{}))
                                          .track(Track::localPositionX("Plain").key(0, 0).key(1, 100)));
  }});
  engine::Log::setVerbose(true);
  engine::Log::clearLines();
  object(harness, "Hero").getComponent<Animator>()->play("Fade");
  harness.frames(30);
  // Each kind of track has its own message, so two tracks on the same object give two lines, one
  // of each, though 30 frames ran.
  EXPECT_EQ(engine::Log::count(Level::Debug, "nothing tintable for the alpha track"), 1);
  EXPECT_EQ(engine::Log::count(Level::Debug, "nothing tintable for the colour track"), 1);
  EXPECT_NEAR(object(harness, "Hero/Plain").transform.localPosition.x, 50, 0.01f);
}
