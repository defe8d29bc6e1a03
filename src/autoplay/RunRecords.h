#pragma once
// What the simulator records of a run: one record per attempt at a stage, the knives of the shop
// with the stage at which each became affordable and after which it was bought, and the stages added up.
#include <string>
#include <vector>

namespace autoplay {

struct AttemptRecord {
  int stage = 0;
  int attempt = 0;  // the how-manieth attempt at this stage in the run
  int throws = 0;
  int failures = 0;
  int continuesPaid = 0;
  int continuesFree = 0;
  bool won = false;
  bool skipped = false;  // lost, then the next stage was bought with a skip
  int stars = 0;         // of a won attempt
  int applesCollected = 0;
  int applesSpent = 0;  // on continues and on the skip
  double seconds = 0;   // game time, from the end of the attempt before to the end of this one
  int balanceBefore = 0;
  int balanceAfter = 0;  // once the attempt and the shopping after it are over
  std::string knivesBought;  // after the attempt, through the shop; names joined by '+'
  int knifeApples = 0;
};

struct KnifeMoment {
  std::string knife;
  int price = 0;
  int affordableAtStage = 0;  // the stage at which the balance first covered it; 0: never
  int boughtAfterStage = 0;      // 0: not bought
};

struct SkillRun {
  double skill = 1;
  std::vector<AttemptRecord> attempts;
  std::vector<KnifeMoment> knives;
};

struct StageSummary {
  int stage = 0;
  int attempts = 0;
  int throws = 0;
  int failures = 0;
  int continuesPaid = 0;
  int continuesFree = 0;
  int skips = 0;
  int applesCollected = 0;
  int applesSpent = 0;  // continues, skips and knives
  int stars = 0;        // of the latest won attempt
  double seconds = 0;
  int balanceAfter = 0;
};

// The attempts added up per stage, in the order of the stages' numbers.
std::vector<StageSummary> summariseStages(const std::vector<AttemptRecord>& attempts);

}  // namespace autoplay
