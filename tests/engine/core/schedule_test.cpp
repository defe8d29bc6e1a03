/*
 * Drives the engine's delayed calls, repeating calls and coroutines through a Harness and checks
 * when they run, when they stand still and when they die. Recorder calls are started by name and
 * their effects read from the shared Journal or the recorder's counters, while Sequencer logs a
 * step between its waits, so its list shows how far the coroutine has come. The harness advances
 * time in frames of a sixtieth of a second, which is why the waits below fall just short of a due
 * time and then just past it. The time scale is set through the static Time interface, so it
 * applies beyond any single object.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/Harness.h"

using engine::GameObject;
using engine::Scene;
using testing_support::Harness;

namespace {

struct Statics {
  // Static storage belongs to the process and not to a scene, so a reload has nothing to reset
  // here.
  static inline int survived = 0;
};

class Sequencer : public engine::Behaviour<Sequencer> {
 public:
  void start() override {
    if (runOnStart) startCoroutine(run());
  }
  // Each wait suspends the coroutine, so the last entry in steps names the wait that was passed
  // most recently.
  engine::Coroutine run() {
    steps.push_back("begin");
    co_await engine::WaitForSeconds{0.5f};
    steps.push_back("after wait");
    // The lambda reads gate through this at each poll, so a test can set it from outside between
    // frames.
    co_await engine::WaitUntil{[this] { return gate; }};
    steps.push_back("after gate");
    co_await engine::NextFrame{};
    steps.push_back("end");
  }
  bool runOnStart = true;
  bool gate = false;
  std::vector<std::string> steps;
};

// Looks the recorder up afresh on each call and expects the scene to hold at least one, as front()
// on an empty list is undefined.
Recorder& single(Harness& harness) { return *harness.scene().findAll<Recorder>().front(); }

}  // namespace

class Schedule : public ::testing::Test {
 protected:
  // Declared before the harness so that it exists when the layout hands it to the Recorder and is
  // destroyed after the scene that uses it.
  Journal journal;
  Harness harness{{[this](Scene& scene) { scene.create("R").addComponent<Recorder>(journal); }}};
};

TEST_F(Schedule, ZeroDelayRunsAtTheNextFrameNotInTheCallerFrame) {
  harness.frames(1);
  single(harness).invoke("Ping", 0);
  EXPECT_EQ(journal.count("R:ping"), 0);
  harness.frames(1);
  EXPECT_EQ(journal.count("R:ping"), 1);
  // Further frames show that a plain invoke runs once and does not repeat.
  harness.frames(3);
  EXPECT_EQ(journal.count("R:ping"), 1);
}

TEST_F(Schedule, DelayedCallRunsAtTheFirstFrameAfterItsTime) {
  Recorder& recorder = single(harness);
  recorder.invoke("Ping", 0.2f);
  EXPECT_TRUE(recorder.isInvoking("Ping"));
  harness.frames(11);  // 0.1833 s
  EXPECT_EQ(journal.count("R:ping"), 0);
  harness.frames(1);  // 0.2 s
  EXPECT_EQ(journal.count("R:ping"), 1);
  EXPECT_FALSE(recorder.isInvoking("Ping"));
}

TEST_F(Schedule, UnknownNameDoesNothing) {
  Recorder& recorder = single(harness);
  recorder.invoke("NoSuchOperation", 0);
  EXPECT_FALSE(recorder.isInvoking("NoSuchOperation"));
  // Frames still run after the refused call, so anything wrongly queued under that name would have
  // its chance to fire.
  harness.frames(2);
}

TEST_F(Schedule, RepeatingCadenceAndCancelFromInside) {
  Recorder& recorder = single(harness);
  recorder.cancelAfterTicks = 4;
  // Ticks fall due at 0, 0.1, 0.2 and 0.3 s. The checks at 0.05 s and 0.15 s therefore see one and
  // two, and by 1.15 s an uncancelled call would have ticked about twelve times.
  recorder.invokeRepeating("Tick", 0, 0.1f);
  harness.seconds(0.05f);
  EXPECT_EQ(recorder.ticks, 1);
  harness.seconds(0.1f);
  EXPECT_EQ(recorder.ticks, 2);
  harness.seconds(1.0f);
  EXPECT_EQ(recorder.ticks, 4) << "cancelled from inside its fourth call";
  EXPECT_FALSE(recorder.isInvoking("Tick"));
}

TEST_F(Schedule, CallsGoOnWhileHiddenAndDieWithTheObject) {
  Recorder& recorder = single(harness);
  recorder.invoke("Ping", 0.1f);
  recorder.gameObject().setActive(false);
  harness.seconds(0.2f);
  EXPECT_EQ(journal.count("R:ping"), 1);

  // Queued while the object is still hidden; this time the destroy drops it, so the count stays at
  // the one ping from before.
  recorder.invoke("Ping", 0.1f);
  harness.scene().destroy(recorder.gameObject());
  harness.seconds(0.3f);
  EXPECT_EQ(journal.count("R:ping"), 1);
}

TEST_F(Schedule, TimeScaleZeroStopsPhysicsStepsScaledCallsAndWaits) {
  Recorder& recorder = single(harness);
  harness.frames(1);
  int stepsBefore = recorder.fixedUpdates;
  recorder.invoke("Ping", 0.1f);
  engine::Time::setTimeScale(0);
  // The harness goes on producing frames at scale zero, about sixty here, but none of them adds
  // scaled time towards the 0.1 s delay or a physics step.
  harness.seconds(1.0f);
  EXPECT_EQ(recorder.fixedUpdates, stepsBefore);
  EXPECT_EQ(journal.count("R:ping"), 0);
  EXPECT_GT(recorder.updates, 50) << "frame updates go on";
  engine::Time::setTimeScale(1);
  harness.seconds(0.2f);
  EXPECT_EQ(journal.count("R:ping"), 1);
  // 0.2 s of scaled time holds ten steps of 0.02 s; one either way is allowed because frames of a
  // sixtieth do not line up with step boundaries.
  EXPECT_NEAR(recorder.fixedUpdates - stepsBefore, 10, 1);
}

TEST_F(Schedule, FixedStepsFollowScaledTime) {
  Recorder& recorder = single(harness);
  harness.frames(1);
  int before = recorder.fixedUpdates;
  harness.seconds(1.0f);
  EXPECT_EQ(recorder.fixedUpdates - before, 50);
}

TEST(Coroutines, WaitSecondsUntilAndNextFrame) {
  Harness harness({[](Scene& scene) { scene.create("S").addComponent<Sequencer>(); }});
  Sequencer& sequencer = *harness.scene().findAll<Sequencer>().front();
  harness.frames(1);
  EXPECT_EQ(sequencer.steps, std::vector<std::string>{"begin"}) << "runs to its first wait when started";
  // Stops short of the 0.5 s wait; the next 0.1 s carries the total past it, and the closed gate
  // then holds the coroutine at its second wait.
  harness.seconds(0.45f);
  EXPECT_EQ(sequencer.steps.size(), 1u);
  harness.seconds(0.1f);
  EXPECT_EQ(sequencer.steps.back(), "after wait");
  sequencer.gate = true;
  harness.frames(1);
  EXPECT_EQ(sequencer.steps.back(), "after gate");
  harness.frames(1);
  EXPECT_EQ(sequencer.steps.back(), "end");
}

TEST(Coroutines, ScaledWaitStandsStillAtTimeScaleZeroButWaitUntilPolls) {
  Harness harness({[](Scene& scene) { scene.create("S").addComponent<Sequencer>(); }});
  Sequencer& sequencer = *harness.scene().findAll<Sequencer>().front();
  harness.frames(1);
  engine::Time::setTimeScale(0);
  harness.seconds(2);
  EXPECT_EQ(sequencer.steps.size(), 1u);
  engine::Time::setTimeScale(1);
  // The two seconds at scale zero counted for nothing, so the whole 0.5 s still has to pass here.
  harness.seconds(0.55f);
  EXPECT_EQ(sequencer.steps.back(), "after wait");
  engine::Time::setTimeScale(0);
  sequencer.gate = true;
  harness.frames(1);
  EXPECT_EQ(sequencer.steps.back(), "after gate");
}

TEST(Coroutines, StopWhenTheObjectIsHidden) {
  Harness harness({[](Scene& scene) { scene.create("S").addComponent<Sequencer>(); }});
  Sequencer& sequencer = *harness.scene().findAll<Sequencer>().front();
  harness.frames(1);
  // Hiding ends the coroutine for good. Showing the object again neither resumes it nor runs
  // start() a second time, which would have added another "begin".
  sequencer.gameObject().setActive(false);
  sequencer.gameObject().setActive(true);
  harness.seconds(1);
  sequencer.gate = true;
  harness.frames(3);
  EXPECT_EQ(sequencer.steps, std::vector<std::string>{"begin"});
  EXPECT_EQ(harness.scene().scheduler().runningCoroutineCount(), 0u);
}

TEST(Reload, PendingCallsAndCoroutinesDieWhileStaticsSurvive) {
  Journal journal;
  // The layout runs again on the reload and uses the journal by reference, so both loads write to
  // the same journal and its counts span them.
  Harness harness({[&](Scene& scene) {
    scene.create("R").addComponent<Recorder>(journal);
    scene.create("S").addComponent<Sequencer>();
  }});
  harness.frames(1);
  Statics::survived = 7;
  single(harness).invoke("Ping", 0.1f);
  single(harness).invokeRepeating("Tick", 0, 0.1f);
  EXPECT_EQ(harness.scene().scheduler().runningCoroutineCount(), 1u);
  // The load takes effect during the following frame and not inside this call, which leaves time
  // for the tick with zero delay to run once.
  engine::SceneManager::loadScene(0);
  harness.frames(1);
  harness.seconds(1);
  EXPECT_EQ(journal.count("R:ping"), 0);
  EXPECT_EQ(journal.count("R:tick"), 1) << "the tick due in the reload frame ran, then the call died";
  EXPECT_EQ(Statics::survived, 7);
  EXPECT_EQ(harness.scene().scheduler().pendingCallCount(), 0u);
  // After a second the new Sequencer has passed its 0.5 s wait and is held by its closed gate, so
  // exactly one coroutine is still running.
  EXPECT_EQ(harness.scene().scheduler().runningCoroutineCount(), 1u) << "only the new load's sequence";
}
