#pragma once
// What both stage-select layouts do with a pressed stage button: read the stage from its label,
// make it the current stage with play under way, and reload the scene straight into play.
#include <optional>
#include <string_view>

namespace StageChoice {

// The stage written in `digits` as a plain decimal number; none, with a log line quoting the
// button's `label`, when it holds anything else or no stage of the game.
std::optional<int> readStage(std::string_view digits, std::string_view label);
void play(int stage);

}  // namespace StageChoice
