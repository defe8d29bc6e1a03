/*
 * Drives a throw into a stuck knife or the bar and follows what comes next: the pause, the lost
 * point, then either the skip offer or the game-over panel. The target is cleared first so that
 * only the obstacle placed by the test can be hit. Stage, balance and knife are set before play(),
 * because the phase is built from them.
 */
#include "support/PlaySession.h"
#include "screens/FillTimmer.h"

using engine::GameObject;
using engine::Prefs;

namespace {

// Shows the first pre-placed stuck knife (laid out at 22.5 degrees) on the throw line.
GameObject& stuckKnifeOnThrowLine(PlaySession& game) {
  GameObject& holder = *game.target().KnifeStable[0];
  holder.setActive(true);
  bringToThrowLine(game, 22.5f);
  return holder;
}

}  // namespace

TEST(Failure, PausesAndCostsOnePointOnceEvenAgainstTwoKnives) {
  PlaySession game;
  game.play();
  clearTarget(game);
  GameObject& first = stuckKnifeOnThrowLine(game);
  GameObject& second = *game.target().KnifeStable[1];
  second.transform = first.transform;
  // Three degrees apart, both knives lie in the path of the same throw, so a penalty per contact
  // would give -2 instead of -1.
  second.transform.localEulerAngles.z += 3;
  second.setActive(true);

  Knife* knife = game.readyKnife();
  throwKnife(game);
  EXPECT_FALSE(knife->AddForce);
  EXPECT_TRUE(game.manager().pause);
  EXPECT_EQ(calculation::score, -1);
  EXPECT_EQ(Prefs::getInt("overallscore"), -1);
  EXPECT_EQ(calculation::GainKnifeByPhase, 0);
  game.tap();
  game.steps(20);
  EXPECT_EQ(calculation::score, -1) << "taps are ignored while paused";
  EXPECT_LT(knife->gameObject().position().y, -3.5f) << "the failed knife falls away";
}

struct ThresholdCase {
  int stage;
  int apples;
  int offerBefore;  // the stage an offer was last shown for
  bool offerOpens;
};

class FailureOutcome : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(FailureOutcome, OpensTheOfferOnlyWhenTheBalanceCoversThePrice) {
  const ThresholdCase& c = GetParam();
  PlaySession game;
  Prefs::setInt("Apple", c.apples);
  // This is static state, so each case sets it explicitly instead of relying on its last value.
  FillTimmer::BuyPreviouslyLevel = c.offerBefore;
  calculation::Stage = c.stage;
  game.play();
  clearTarget(game);
  stuckKnifeOnThrowLine(game);
  ASSERT_TRUE(throwUntilFailure(game));
  // The outcome is due between 0.37 and 0.42 seconds after the failure: neither panel is open at
  // the first check, and exactly one is at the second.
  game.harness().seconds(0.37f);
  EXPECT_FALSE(game.manager().FillTimmer->activeSelf());
  EXPECT_FALSE(game.manager().GameOverPanel->activeSelf());
  game.harness().seconds(0.05f);
  EXPECT_EQ(game.manager().FillTimmer->activeSelf(), c.offerOpens);
  EXPECT_EQ(game.manager().GameOverPanel->activeSelf(), !c.offerOpens);
  if (!c.offerOpens) {
    EXPECT_EQ(calculation::Phase, 0);
  }
}

// At stage 5 the offer costs 10 apples, so 9 are too few and 10 are enough. When the last offer
// was for this same stage the price is 20, so 19 fall short.
INSTANTIATE_TEST_SUITE_P(Stage5, FailureOutcome,
                         ::testing::Values(ThresholdCase{5, 9, 0, false}, ThresholdCase{5, 10, 0, true},
                                           ThresholdCase{5, 19, 5, false}, ThresholdCase{5, 20, 5, true}));

TEST(Failure, SpecialKnivesBounceOffTheBarButNotOffKnives) {
  for (const char* knifeName : {"Knife_2", "Knife_11"}) {
    PlaySession game;
    Prefs::setString("currentKnife", knifeName);
    calculation::Stage = 12;  // its first phase shows the bar, "Obsticles2"
    game.play();
    clearTarget(game);
    // Clearing the target leaves the bar in place, and the test depends on that.
    ASSERT_TRUE(game.target().Obsticles2->activeSelf());
    // The bar is laid out at 216 degrees, so this turns it to where the throw lands.
    bringToThrowLine(game, 216);
    Knife* knife = game.readyKnife();
    engine::Vec3 start = knife->gameObject().position();
    throwKnife(game);
    EXPECT_FALSE(game.manager().pause) << knifeName;
    EXPECT_EQ(calculation::score, 0);
    // One second is enough for the bounced knife to fly back to its starting point.
    game.harness().seconds(1.0f);
    EXPECT_NEAR(knife->gameObject().position().y, start.y, 1e-4f) << "back where it was thrown from";
    EXPECT_EQ(game.readyKnife(), knife) << "and ready to be thrown again";

    // The same knife is thrown again, now at a stuck knife, to show that its bounce is limited to
    // the bar.
    stuckKnifeOnThrowLine(game);
    throwKnife(game);
    EXPECT_TRUE(game.manager().pause) << knifeName << " still fails on a stuck knife";
  }
}

TEST(Failure, OtherKnivesFailOnTheBar) {
  PlaySession game;
  calculation::Stage = 12;
  game.play();
  clearTarget(game);
  bringToThrowLine(game, 216);
  throwKnife(game);
  EXPECT_TRUE(game.manager().pause);
  EXPECT_EQ(calculation::score, -1);
}
