/*
 * Checks how the target and the background sparkle turn. Speed is in degrees per physics step for
 * the target and per second for the sparkle. The target's speed runs in a cycle: repeated ticks
 * slow it to a stop, then other ticks bring it back up to a partly random speed.
 */
#include "support/PlaySession.h"

namespace {

// Runs the cycle's ticks by name and counts those of the slowing half.
int slowingTicks(TargetRotation& target) {
  int ticks = 0;
  // The limit of 1000 ends the loop if the speed never reaches zero. The tick that reaches it is
  // counted too.
  while (target.turningSpeed() > 0 && ticks < 1000) {
    target.callByName("ChangeRotAngle");
    ++ticks;
  }
  return ticks;
}

}  // namespace

TEST(TargetMotion, TurnsCounterClockwiseAtTheBaseSpeedEachStep) {
  PlaySession game;
  game.play();
  float before = game.target().gameObject().transform.localEulerAngles.z;
  game.steps(10);
  // Ten steps at the base speed of 2 degrees make 20.
  EXPECT_NEAR(game.target().gameObject().transform.localEulerAngles.z - before, 20, 1e-3f);
}

TEST(TargetMotion, SpeedCycleTicks) {
  struct Case {
    float base;
    int ticks;
  };
  // The counts fit a loss of about 0.1 a tick: 2.0 takes 20. From 3.0 it takes 31 and not 30, as
  // repeated float subtraction need not land exactly on zero.
  for (Case c : {Case{2.0f, 20}, Case{3.0f, 31}}) {
    PlaySession game;
    game.scene().findAll<TargetRotation>().front()->RotAngle = c.base;
    game.play();
    game.target().callByName("changer");
    // With the timed ticks cancelled, only the calls in slowingTicks change the speed, which makes
    // the count exact.
    game.target().cancelInvoke("ChangeRotAngle");
    EXPECT_EQ(slowingTicks(game.target()), c.ticks) << c.base;
    EXPECT_GT(game.target().turningSpeed(), -0.1f);
    EXPECT_LE(game.target().turningSpeed(), 0.0f);
    // The stop restarted the cycle's ticks: it speeds up by 0.2 a tick to somewhere between
    // the base speed and base + 2, and the ticks end there.
    game.harness().seconds(2.5f);
    EXPECT_FALSE(game.target().isInvoking("ChangeRotAngle"));
    EXPECT_GE(game.target().turningSpeed(), c.base - 0.2f);
    // The 0.2 beyond each limit is one tick's worth of overshoot.
    EXPECT_LE(game.target().turningSpeed(), c.base + 2.2f);
  }
}

TEST(TargetMotion, TheCycleRunsOnItsOwnEverySixOrSevenSeconds) {
  PlaySession game(3);
  game.play();
  bool stopped = false;
  for (int frame = 0; frame < 60 * 9 && !stopped; ++frame) {
    game.harness().frames(1);
    stopped = game.target().turningSpeed() <= 0;
  }
  EXPECT_TRUE(stopped) << "the first slow-down begins 4 to 7 seconds after play starts";
  game.harness().seconds(5);
  EXPECT_GT(game.target().turningSpeed(), 1.9f) << "and it speeds up again";
}

TEST(Rot, TurnsClockwiseAt120DegreesASecondWhateverTheFrameRate) {
  PlaySession game;
  engine::GameObject& sparkle = *game.object("Background/Sparkle1");
  float before = sparkle.transform.localEulerAngles.z;
  game.harness().seconds(0.5f);
  EXPECT_NEAR(sparkle.transform.localEulerAngles.z - before, -60, 0.5f);
  // Ten frames of 0.05 seconds add another half second and 60 degrees, though far fewer frames
  // were run than before.
  for (int i = 0; i < 10; ++i) game.harness().app().frame(0.05f);
  EXPECT_NEAR(sparkle.transform.localEulerAngles.z - before, -120, 0.5f);
}
