/*
 * Checks the autoplayer at two levels. The throw judgement is called directly with made-up knives
 * and turning speeds, while the whole program is run headless and judged by its exit status, its
 * printed stage lines and the store it leaves behind.
 */
#include <gtest/gtest.h>

#include <regex>

#include "autoplay/ThrowPlanner.h"
#include "gameplay/PlayFieldGeometry.h"
#include "support/ProgramRun.h"
#include "support/SqliteFile.h"
#include "support/TempFolder.h"

using autoplay::Hazard;

namespace {
constexpr autoplay::Flight kThrow{geometry::kThrowingPosition.xy(), 0.25f};
Hazard stuckKnifeAt(float degrees) { return {degrees, 1.32f, 2.82f, 0.025f}; }
}  // namespace

TEST(ThrowPlanner, JudgesAKnifeOnTheWayAgainstTheTurningTarget) {
  struct Case {
    float knifeAt;
    float degreesPerStep;
    bool safe;
  };
  // On a still target a knife at 0 or 5 degrees blocks the throw, and one at 40 or 180 leaves it
  // clear.
  for (Case c : {Case{0, 0, false}, Case{5, 0, false}, Case{40, 0, true}, Case{180, 0, true},
                 // Turning 2 degrees a step, a knife 20 degrees behind the line swings into the throw.
                 Case{-20, 2, false}, Case{20, 2, true}, Case{20, -2, false}}) {
    autoplay::TargetMotion motion{0, c.degreesPerStep};
    EXPECT_EQ(autoplay::throwIsSafe(motion, kThrow, {stuckKnifeAt(c.knifeAt)}), c.safe)
        << c.knifeAt << " at " << c.degreesPerStep;
  }
  // With no knife stuck there is nothing to hit, even on a turning target.
  EXPECT_TRUE(autoplay::throwIsSafe({0, 2}, kThrow, {}));
}

TEST(Autoplay, PlaysThreeStagesHeadlessAndReportsEach) {
  testing_support::TempFolder data;
  auto run = testing_support::runProgram(
      {"--headless", "--autoplay", "--stages", "3", "--seed", "7", "--data-dir", data.path()});
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  std::regex stageLine(R"(stage (\d+): attempts (\d+), throws (\d+), failures (\d+), apples (\d+), stars ([123]))");
  std::vector<int> stages;
  int apples = 0;
  for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), stageLine); it != std::sregex_iterator(); ++it) {
    // Group 1 is the stage number and group 5 the apples. A line of another shape is not matched,
    // so its stage would be missing from the list compared below.
    stages.push_back(std::stoi((*it)[1]));
    apples += std::stoi((*it)[5]);
  }
  EXPECT_EQ(stages, (std::vector<int>{1, 2, 3})) << run.out;
  // The apples each result panel shows add up to what the balance gained over the first 20.
  EXPECT_GT(apples, 0) << run.out;
  // The stored value is compared as text: if the stages pay 30 apples in all, the key must hold
  // "50".
  EXPECT_EQ(std::to_string(20 + apples), testing_support::storedValues(data.path() + "/prefs.sqlite3")["Apple"]) << run.out;
  EXPECT_NE(run.out.find("autoplay: 3 stages"), std::string::npos) << run.out;
}
