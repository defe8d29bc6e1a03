/*
 * Drives Animator through its playing life: default states, calls to play, finishing, looping,
 * freezing by time scale, hiding and cloning. The tests rely on the linear slide state, whose x
 * position doubles as a clock: within its second, x is the elapsed time times 100, so 15 frames
 * give 25. Animators and states are set up mostly in the Harness callback, then frames advances
 * them and the checks read position, current state and recorded events. Some checks follow play or
 * setActive with no frame between, because the first pose must be in place by then.
 */
#include <gtest/gtest.h>

#include <string>

#include "EventProbe.h"
#include "SceneLookup.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/Harness.h"

using engine::Animator;
using engine::GameObject;
using engine::Scene;
using engine::anim::Ease;
using engine::anim::State;
using engine::anim::Track;
using testing_support::Harness;

namespace {

// x goes from 0 to 100 in one second.
State slide(const std::string& name) { return State(name).track(Track::localPositionX().key(0, 0).key(1, 100)); }

// The object must exist and carry an Animator, because the pointer is dereferenced at once.
Animator& animatorOf(Harness& harness, const std::string& path) {
  return *object(harness, path).getComponent<Animator>();
}

float x(Harness& harness, const std::string& path) { return object(harness, path).transform.localPosition.x; }

}  // namespace

TEST(AnimatorPlayback, AStateHoldsItsLastFrameUnlessItLoops) {
  Harness harness({[](Scene& scene) {
    scene.create("Once").addComponent<Animator>().add(slide("Slide")).setDefaultState("Slide");
    scene.create("Loop").addComponent<Animator>().add(slide("Slide").looping()).setDefaultState("Slide");
  }});
  harness.frames(90);  // 1.5 s
  EXPECT_NEAR(x(harness, "Once"), 100, 1e-3f);
  EXPECT_FALSE(animatorOf(harness, "Once").isPlaying("Slide"));
  // Finishing ends isPlaying but keeps the name, so the two calls answer different questions.
  EXPECT_EQ(animatorOf(harness, "Once").currentState(), "Slide");
  // 1.5 s wraps round the one-second state to 0.5 s, hence 50.
  EXPECT_NEAR(x(harness, "Loop"), 50, 0.01f);
  EXPECT_TRUE(animatorOf(harness, "Loop").isPlaying("Slide"));

  // A finished state leaves the object to the game from then on.
  object(harness, "Once").transform.localPosition.x = 7;
  harness.frames(15);
  // Exact equality shows that nothing wrote to x again, whereas the looping state went on to 0.75
  // s of its second round.
  EXPECT_EQ(x(harness, "Once"), 7);
  EXPECT_NEAR(x(harness, "Loop"), 75, 0.01f);
}

TEST(AnimatorPlayback, PlayRestartsTheStateEvenWhenItIsPlayingOrFinished) {
  Harness harness({[](Scene& scene) { scene.create("Slider").addComponent<Animator>().add(slide("Slide")); }});
  Animator& animator = animatorOf(harness, "Slider");
  EXPECT_EQ(animator.currentState(), "");
  harness.frames(10);
  EXPECT_EQ(x(harness, "Slider"), 0) << "nothing plays without a default state";

  animator.play("Slide");
  harness.frames(30);
  EXPECT_NEAR(x(harness, "Slider"), 50, 0.01f);
  animator.play("Slide");
  // No frame has run since play, so the call itself must have put the state back in its first
  // pose.
  EXPECT_EQ(x(harness, "Slider"), 0);
  EXPECT_TRUE(animator.isPlaying("Slide"));
  harness.frames(15);
  EXPECT_NEAR(x(harness, "Slider"), 25, 0.01f);

  // With the 15 frames before, this makes 75 frames or 1.25 s, past the end, so the next play
  // starts from a finished state.
  harness.frames(60);
  EXPECT_FALSE(animator.isPlaying("Slide"));
  animator.play("Slide");
  EXPECT_TRUE(animator.isPlaying("Slide"));
  harness.frames(30);
  EXPECT_NEAR(x(harness, "Slider"), 50, 0.01f);
}

TEST(AnimatorPlayback, AnUnknownStateOnlyWritesADebugLine) {
  Harness harness({[](Scene& scene) {
    scene.create("Slider").addComponent<Animator>().add(slide("Slide")).setDefaultState("Slide");
  }});
  engine::Log::setVerbose(true);
  engine::Log::clearLines();
  harness.frames(30);
  Animator& animator = animatorOf(harness, "Slider");
  animator.play("Missing");
  EXPECT_EQ(engine::Log::count(engine::Log::Level::Debug, "\"Missing\""), 1);
  EXPECT_EQ(animator.currentState(), "Slide");
  EXPECT_TRUE(animator.isPlaying("Slide"));
  EXPECT_FALSE(animator.isPlaying("Missing"));
  harness.frames(15);
  EXPECT_NEAR(x(harness, "Slider"), 75, 0.01f) << "the playing state goes on as if nothing was asked";
}

TEST(AnimatorPlayback, ATimeScaleOfZeroFreezesPoseAndEvents) {
  Harness harness({[](Scene& scene) {
    GameObject& slider = scene.create("Slider");
    slider.addComponent<EventProbe>();
    slider.addComponent<Animator>().add(slide("Slide").event(0.6f, "Land")).setDefaultState("Slide");
  }});
  harness.frames(30);
  engine::Time::setTimeScale(0);
  // A whole second of frames passes while the state stays at 0.5 s, short of the event at 0.6 s.
  harness.frames(60);
  EXPECT_NEAR(x(harness, "Slider"), 50, 0.01f);
  EXPECT_TRUE(object(harness, "Slider").getComponent<EventProbe>()->calls.empty());
  engine::Time::setTimeScale(1);
  // These 15 frames bring the state to 0.75 s, crossing 0.6 s, so the event fires once.
  harness.frames(15);
  EXPECT_NEAR(x(harness, "Slider"), 75, 0.01f);
  EXPECT_EQ(object(harness, "Slider").getComponent<EventProbe>()->calls, std::vector<std::string>{"Land"});
}

TEST(AnimatorPlayback, ShowingTheObjectAgainRestartsOnlyADefaultState) {
  Harness harness({[](Scene& scene) {
    GameObject& label = scene.create("Label");
    label.addComponent<EventProbe>();
    label.addComponent<Animator>()
        .add(State("PopUp")
                 .track(Track::localScale().key(0, {0, 0, 1}).key(0.25f, {1, 1, 1}, Ease::BackOut))
                 .event(0, "Begin"))
        .setDefaultState("PopUp");
    scene.create("Slider").addComponent<Animator>().add(slide("Slide"));
  }});
  GameObject& label = object(harness, "Label");
  harness.frames(30);
  EXPECT_NEAR(label.transform.localScale.x, 1, 1e-3f);

  label.setActive(false);
  harness.frames(5);
  label.setActive(true);
  EXPECT_EQ(label.transform.localScale.x, 0) << "shown again in its first pose, before it is drawn";
  EXPECT_TRUE(animatorOf(harness, "Label").isPlaying("PopUp"));
  harness.frames(30);
  EXPECT_NEAR(label.transform.localScale.x, 1, 1e-3f);
  // The event sits at time 0 and fires at each start, so two entries mean one first start and one
  // restart.
  EXPECT_EQ(label.getComponent<EventProbe>()->calls, (std::vector<std::string>{"Begin", "Begin"}));

  // Without a default state a hidden animator waits, and goes on where it was once shown again.
  GameObject& slider = object(harness, "Slider");
  animatorOf(harness, "Slider").play("Slide");
  harness.frames(15);
  slider.setActive(false);
  // These 30 frames must not count: 15 before hiding and 15 after showing give 0.5 s and x at 50.
  harness.frames(30);
  slider.setActive(true);
  EXPECT_NEAR(x(harness, "Slider"), 25, 0.01f);
  harness.frames(15);
  EXPECT_NEAR(x(harness, "Slider"), 50, 0.01f);

  // An animator added to an object already on screen starts its default state as it gets it.
  GameObject& late = harness.scene().create("Late");
  // The object is already active when the state is added and made default, so no call to play or
  // setActive is needed.
  late.addComponent<Animator>().add(slide("Slide")).setDefaultState("Slide");
  harness.frames(15);
  EXPECT_NEAR(x(harness, "Late"), 25, 0.01f);
}

TEST(AnimatorPlayback, AClonedAnimatorKeepsTheStatesAndPlaysOnItsOwnObjects) {
  Harness harness({[](Scene& scene) {
    GameObject& star = scene.create("Star");
    scene.create("Glow", &star);
    star.addComponent<Animator>()
        .add(slide("Twinkle").track(Track::shown("Glow").key(0, false).key(0.4f, true)))
        .add(slide("Other"))
        .setDefaultState("Twinkle");
  }});
  GameObject& star = object(harness, "Star");
  harness.frames(30);
  // Glow must be shown in the original by now, or finding it hidden in the clone would prove
  // nothing about the restart.
  ASSERT_TRUE(star.find("Glow")->activeSelf());

  GameObject& clone = harness.scene().instantiate(star);
  Animator& cloned = *clone.getComponent<Animator>();
  EXPECT_NE(&cloned, star.getComponent<Animator>());
  EXPECT_TRUE(cloned.isPlaying("Twinkle")) << "the clone plays its default state from the start";
  EXPECT_EQ(clone.transform.localPosition.x, 0);
  EXPECT_FALSE(clone.find("Glow")->activeSelf());
  EXPECT_TRUE(star.find("Glow")->activeSelf()) << "the clone's tracks work on the clone's objects";

  harness.frames(15);
  // The original is 45 frames in and the clone 15, so each animator keeps its own time.
  EXPECT_NEAR(star.transform.localPosition.x, 75, 0.01f);
  EXPECT_NEAR(clone.transform.localPosition.x, 25, 0.01f);
  cloned.play("Other");
  EXPECT_EQ(cloned.currentState(), "Other");
  EXPECT_EQ(star.getComponent<Animator>()->currentState(), "Twinkle");
}
