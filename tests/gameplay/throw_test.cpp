/*
 * Checks the timing of a single throw in exact physics steps, from the tap to the stuck knife and
 * the handing out of the next one, and the short wait after Play before taps count.
 */
#include "support/PlaySession.h"

using engine::Prefs;

TEST(Throw, TakesSixteenStepsAndCountsAHit) {
  PlaySession game;
  game.play();
  game.freezeTarget();
  Knife* knife = game.readyKnife();
  ASSERT_NE(knife, nullptr);
  game.tap();
  // One step short of landing the knife is still in flight, so the next step pins the duration at
  // exactly 16.
  game.steps(15);
  EXPECT_TRUE(knife->AddForce);
  EXPECT_EQ(calculation::GainKnifeByPhase, 0);
  game.steps(1);
  EXPECT_FALSE(knife->AddForce);
  EXPECT_EQ(calculation::GainKnifeByPhase, 1);
  EXPECT_EQ(calculation::score, 1);
  EXPECT_EQ(Prefs::getInt("overallscore"), 1);
  EXPECT_EQ(knife->gameObject().parent(), &game.target().gameObject()) << "the knife turns with the target";
  game.steps(2);
  EXPECT_NE(game.readyKnife(), knife) << "the next knife is handed out at the next frame";
  EXPECT_NE(game.readyKnife(), nullptr);
}

TEST(Throw, TapsBeforeAFifthOfASecondThrowNothing) {
  PlaySession game;
  UIManager::Instance->OnClickPlay();
  game.harness().seconds(0.1f);
  game.tap();
  // More steps than a throw takes, so an accepted tap would have shown up as a hit.
  game.steps(20);
  EXPECT_EQ(calculation::GainKnifeByPhase, 0);
  EXPECT_FALSE(game.readyKnife()->AddForce);
  game.harness().seconds(0.2f);
  game.tap();
  EXPECT_TRUE(game.readyKnife()->AddForce);
}
