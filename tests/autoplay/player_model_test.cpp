#include <gtest/gtest.h>

#include <cmath>

#include "autoplay/PlayerModel.h"
#include "autoplay/ThrowPlanner.h"
#include "gameplay/PlayFieldGeometry.h"

using autoplay::PlayerModel;

TEST(PlayerModel, TimingErrorsRepeatUnderASeedAndSpreadAsTheSkillSets) {
  for (double skill : {0.0, 0.5, 0.9}) {
    PlayerModel first(skill, 7), again(skill, 7), other(skill, 8);
    double sum = 0, squares = 0;
    bool differs = false;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
      double error = first.drawTimingErrorMs();
      ASSERT_EQ(error, again.drawTimingErrorMs()) << skill;
      differs |= error != other.drawTimingErrorMs();
      sum += error;
      squares += error * error;
    }
    EXPECT_TRUE(differs) << skill;
    double mean = sum / kDraws, spread = std::sqrt(squares / kDraws - mean * mean);
    // Early as often as late, with the spread of the skill (a few percent of sampling error).
    EXPECT_NEAR(mean, 0, 0.03 * first.timingSpreadMs()) << skill;
    EXPECT_NEAR(spread, first.timingSpreadMs(), 0.03 * first.timingSpreadMs()) << skill;
  }
  PlayerModel perfect(PlayerModel::kPerfect, 1);
  EXPECT_EQ(perfect.timingSpreadMs(), 0);
  EXPECT_EQ(perfect.drawTimingErrorMs(), 0);
  // A better player is quicker to notice a change of the target's motion, within human times.
  EXPECT_GT(PlayerModel(0.2, 1).reactionMs(), PlayerModel(0.8, 1).reactionMs());
  EXPECT_GE(PlayerModel(0.8, 1).reactionMs(), 150);
}

TEST(ThrowPlanner, FindsTheFirstGapAheadOfAStuckKnifeOnTheTurningTarget) {
  constexpr autoplay::Flight kThrow{geometry::kThrowingPosition.xy(), 0.25f};
  auto knifeAt = [](float degrees) { return autoplay::Hazard{degrees, 1.32f, 2.82f, 0.025f}; };
  auto safeAt = [&](int step, float knife) {
    return autoplay::throwIsSafe({2.0f * static_cast<float>(step), 2}, kThrow, {knifeAt(knife)});
  };
  // Turning 2 degrees a step, a knife 20 degrees behind the line is in the way until it has
  // passed; the gap behind it then runs on to the search's longest.
  auto opening = autoplay::firstSafeWindow({0, 2}, kThrow, {knifeAt(-20)}, 75, 40);
  ASSERT_TRUE(opening);
  EXPECT_GT(opening->first, 0);
  EXPECT_TRUE(safeAt(opening->first, -20));
  EXPECT_FALSE(safeAt(opening->first - 1, -20));
  EXPECT_EQ(opening->last - opening->first, 40);
  // A knife further behind leaves the gap open now and closes it as it comes round.
  auto closing = autoplay::firstSafeWindow({0, 2}, kThrow, {knifeAt(-60)}, 75, 40);
  ASSERT_TRUE(closing);
  EXPECT_EQ(closing->first, 0);
  EXPECT_LT(closing->last, 40);
  EXPECT_FALSE(safeAt(closing->last + 1, -60));
  // A target that stands still with a knife in the way has no gap at all.
  EXPECT_FALSE(autoplay::firstSafeWindow({0, 0}, kThrow, {knifeAt(0)}, 75, 40));
}
