/*
 * Adds up the attempts of a run by stage; the map both groups them and puts the stages in
 * ascending order.
 */
#include "autoplay/RunRecords.h"

#include <map>

namespace autoplay {

std::vector<StageSummary> summariseStages(const std::vector<AttemptRecord>& attempts) {
  std::map<int, StageSummary> byStage;
  for (const AttemptRecord& attempt : attempts) {
    StageSummary& stage = byStage[attempt.stage];
    stage.stage = attempt.stage;
    ++stage.attempts;
    stage.throws += attempt.throws;
    stage.failures += attempt.failures;
    stage.continuesPaid += attempt.continuesPaid;
    stage.continuesFree += attempt.continuesFree;
    stage.skips += attempt.skipped;
    stage.applesCollected += attempt.applesCollected;
    stage.applesSpent += attempt.applesSpent + attempt.knifeApples;
    // A lost attempt leaves the stars of an earlier win in place.
    if (attempt.won) stage.stars = attempt.stars;
    stage.seconds += attempt.seconds;
    // Overwritten each time, so the attempts must come in the order played for this to be the
    // latest balance.
    stage.balanceAfter = attempt.balanceAfter;
  }
  std::vector<StageSummary> stages;
  for (auto& [number, stage] : byStage) stages.push_back(stage);
  return stages;
}

}  // namespace autoplay
