/*
 * Reads the level design from a JSON content file into a table kept for the whole run, and answers
 * lookups by stage and phase. Loading goes from the stage list down to each phase and its obstacle
 * actions, and the first fault ends it. The stages gather in a local list that replaces the shared
 * table only after every value has passed, so a lookup sees a whole table or none.
 */
#include "gameplay/StageTable.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "services/ContentFile.h"

namespace {

using Kind = nlohmann::json::value_t;
using Stage = std::array<StageEntry, StageTable::kPhases>;

std::vector<Stage>& table() {
  static std::vector<Stage> stages;
  return stages;
}

// Up to two actions, each showing (+n) or hiding (-n) one of the pieces 1 to 3, none acting
// twice on the same piece.
std::optional<std::array<int, 2>> readActions(ContentFile& file, const nlohmann::json& list, const std::string& entry) {
  if (list.size() > 2) {
    file.fail(entry, "it holds " + std::to_string(list.size()) + " actions, at most 2 are allowed");
    return std::nullopt;
  }
  // Starts as zeros, so a list with one action, such as [2], becomes {2, 0}, and an empty list
  // means no action at all.
  std::array<int, 2> actions{};
  for (size_t i = 0; i < list.size(); ++i) {
    std::optional<int> action = file.integer(list[i], entry + " action " + std::to_string(i + 1), -3, 3);
    if (!action) return std::nullopt;
    // Zero lies within the range -3 to 3 checked above but marks an unused slot, so it is refused.
    // Absolute values are compared, which turns down [2, -2] as well as [2, 2].
    if (*action == 0 || (i == 1 && std::abs(*action) == std::abs(actions[0]))) {
      file.fail(entry, "an action must show (1 to 3) or hide (-1 to -3) a piece it does not already act on");
      return std::nullopt;
    }
    actions[i] = *action;
  }
  return actions;
}

std::optional<StageEntry> readEntry(ContentFile& file, const nlohmann::json& phase, const std::string& entry) {
  // Each lookup runs only if the one before found its member, so a null from any of them reaches
  // the single check below.
  const nlohmann::json* knives = file.member(phase, entry, "knives", Kind::number_integer);
  const nlohmann::json* stuck = knives ? file.member(phase, entry, "stuckDraws", Kind::number_integer) : nullptr;
  const nlohmann::json* apples = stuck ? file.member(phase, entry, "appleDraws", Kind::number_integer) : nullptr;
  const nlohmann::json* actions = apples ? file.member(phase, entry, "obstacleActions", Kind::array) : nullptr;
  if (!actions) return std::nullopt;
  std::optional<int> knifeCount = file.integer(*knives, entry + " knives", 4, 8);
  std::optional<int> stuckDraws = knifeCount ? file.integer(*stuck, entry + " stuckDraws", 0, 6) : std::nullopt;
  std::optional<int> appleDraws = stuckDraws ? file.integer(*apples, entry + " appleDraws", 1, 5) : std::nullopt;
  std::optional<std::array<int, 2>> obstacles =
      appleDraws ? readActions(file, *actions, entry + " obstacleActions") : std::nullopt;
  if (!obstacles) return std::nullopt;
  return StageEntry{*knifeCount, *stuckDraws, *appleDraws, *obstacles};
}

}  // namespace

void StageTable::load(ContentFile& file) {
  if (!file.ok()) return;
  const nlohmann::json* stages = file.member(file.root(), "", "stages", Kind::array);
  if (!stages) return;
  if (stages->size() != kStages) {
    file.fail("\"stages\"", "it holds " + std::to_string(stages->size()) + " stages, not " + std::to_string(kStages));
    return;
  }
  std::vector<Stage> read;
  for (size_t stage = 0; stage < stages->size(); ++stage) {
    const std::string name = "stage " + std::to_string(stage + 1);
    const nlohmann::json& phases = (*stages)[stage];
    if (!phases.is_array() || phases.size() != kPhases) {
      file.fail(name, "it must be a list of " + std::to_string(kPhases) + " phases");
      return;
    }
    Stage entries{};
    for (size_t phase = 0; phase < kPhases; ++phase) {
      std::optional<StageEntry> entry = readEntry(file, phases[phase], name + " phase " + std::to_string(phase));
      if (!entry) return;
      entries[phase] = *entry;
    }
    read.push_back(entries);
  }
  table() = std::move(read);
}

// Stages count from 1 and phases from 0, so stage 1, phase 0 is at [0][0]. Before a load the
// table's size is 0 and every stage is out of range. The pointer leads into the table itself, and
// a later successful load leaves it dangling.
const StageEntry* StageTable::find(int stage, int phase) {
  if (stage < 1 || stage > static_cast<int>(table().size()) || phase < 0 || phase >= kPhases) return nullptr;
  return &table()[static_cast<std::size_t>(stage - 1)][static_cast<std::size_t>(phase)];
}
