#pragma once
// The game's level design: for every stage 1 to 100 and phase 0 to 3, the knives the player
// throws, how often the stuck-knife and rim-apple pools are drawn from, and which obstacle
// pieces are shown or hidden. It is read from assets/stages.json at start.
#include <array>

class ContentFile;

struct StageEntry {
  int knives;
  int stuckDraws;
  int appleDraws;
  // Up to two actions: +n shows obstacle piece n (1 to 3), -n hides it; 0 is no action.
  std::array<int, 2> obstacleActions;
};

namespace StageTable {

inline constexpr const char* kFile = "stages.json";
inline constexpr int kStages = 100, kPhases = 4;

// Takes the table from its file: every stage with its four phases, each value within its
// bounds. The table in use is kept when the file has a fault.
void load(ContentFile& file);

// The entry of a stage and phase, or null outside stages 1 to 100 and phases 0 to 3 and
// before a table was loaded.
const StageEntry* find(int stage, int phase);

}  // namespace StageTable
