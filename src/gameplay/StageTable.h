#pragma once
// The game's level design: for every stage 1 to 100 and phase 0 to 3, the knives the player
// throws, how often the stuck-knife and rim-apple pools are drawn from, and which obstacle
// pieces are shown or hidden.
#include <array>

struct StageEntry {
  int knives;
  int stuckDraws;
  int appleDraws;
  // Up to two actions: +n shows obstacle piece n (1 to 3), -n hides it; 0 is no action.
  std::array<int, 2> obstacleActions;
};

namespace StageTable {

// The entry of a stage and phase, or null outside stages 1 to 100 and phases 0 to 3.
const StageEntry* find(int stage, int phase);

}  // namespace StageTable
