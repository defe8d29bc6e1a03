/*
 * Checks a stage label's number and hands the chosen stage to the next scene through static state.
 * readStage must succeed before play, which stores its argument unchecked.
 */
#include "screens/StageChoice.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "gameplay/StageTable.h"
#include "gameplay/state/calculation.h"
#include "screens/ScencManager.h"

namespace StageChoice {

std::optional<int> readStage(std::string_view digits, std::string_view label) {
  int stage = 0;
  const char* end = digits.data() + digits.size();
  auto [stop, error] = std::from_chars(digits.data(), end, stage);
  // The whole text must be consumed: "12a" stops early and a number too large for int sets error.
  // A minus sign does parse, leaving negative numbers to the table lookup.
  if (digits.empty() || error != std::errc() || stop != end) {
    engine::Log::warning("stage button \"" + std::string(label) + "\" has no stage number in its label");
    return std::nullopt;
  }
  // The stage table knows every stage there is; a number past it would start an empty stage.
  if (!StageTable::find(stage, 0)) {
    engine::Log::warning("stage button \"" + std::string(label) + "\" names stage " + std::to_string(stage) +
                         ", which the game does not have");
    return std::nullopt;
  }
  return stage;
}

void play(int stage) {
  // Both values are set before the reload because UIManager::start reads them in the new scene.
  calculation::Stage = stage;
  calculation::Playing = true;
  if (ScencManager* reloader = ScencManager::instance.get()) reloader->ReStart();
}

}  // namespace StageChoice
