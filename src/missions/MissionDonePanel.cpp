/*
 * Pays the mission reward when the panel is shown and lets the player collect it a second time.
 * onEnable pays first and only then schedules TrueActive, so without a readable amount the coin
 * panel and x2 button are not brought in. ONReward2x pays the same label again and schedules
 * SetFalse; with "+100$" that makes 200 in all.
 */
#include "missions/MissionDonePanel.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/RequiredRefs.h"
#include "engine/ui/Text.h"
#include "gameplay/state/StoredNumbers.h"
#include "missions/Mission.h"

namespace {

constexpr float kCoinsAfterSeconds = 1;
constexpr float kCloseAfterDoublingSeconds = 2;

// "+100$" reads 100: leading plus signs and spaces and trailing dollar signs are decoration.
std::optional<int> amountIn(std::string_view label) {
  // A label of nothing but plus signs and spaces gives npos, which the clamp turns into the whole
  // length; the empty rest is refused below.
  label.remove_prefix(std::min(label.find_first_not_of("+ "), label.size()));
  while (!label.empty() && label.back() == '$') label.remove_suffix(1);
  int amount = 0;
  auto [end, failure] = std::from_chars(label.data(), label.data() + label.size(), amount);
  // The whole rest must be one number: "100" passes, while "1,000" stops at the comma and is
  // refused, as is a number too large for int.
  if (label.empty() || failure != std::errc() || end != label.data() + label.size()) return std::nullopt;
  return amount;
}

}  // namespace

MissionDonePanel::MissionDonePanel() {
  // invoke() finds these methods by name, so the strings must match those passed to it.
  invokable("TrueActive", &MissionDonePanel::TrueActive);
  invokable("SetFalse", &MissionDonePanel::SetFalse);
}

void MissionDonePanel::onEnable() {
  if (!payReward()) return;
  invoke("TrueActive", kCoinsAfterSeconds);
}

void MissionDonePanel::TrueActive() {
  if (engine::present(*this, "coinPanel", coinPanel)) coinPanel->setActive(true);
  if (engine::present(*this, "x2Button", x2Button)) x2Button->setActive(true);
}

void MissionDonePanel::ONReward2x() {
  payReward();
  if (engine::present(*this, "coinPanel", coinPanel)) {
    // Switching off first makes the coin panel start afresh though it is already shown.
    coinPanel->setActive(false);
    coinPanel->setActive(true);
  }
  if (engine::present(*this, "x2Button", x2Button)) x2Button->setActive(false);
  invoke("SetFalse", kCloseAfterDoublingSeconds);
}

void MissionDonePanel::SetFalse() { gameObject().setActive(false); }

bool MissionDonePanel::payReward() {
  Mission* missions = Mission::Instance.get();
  if (!missions) {
    engine::Log::warning("mission reward: there is no mission list, so nothing is paid");
    return false;
  }
  if (!engine::present(*missions, "Reward", missions->Reward)) return false;
  const std::string& label = missions->Reward->text;
  std::optional<int> amount = amountIn(label);
  if (!amount) {
    engine::Log::warning("mission reward: \"" + label + "\" is not an amount of apples, so nothing is paid");
    return false;
  }
  StoredNumbers::addApples(*amount);
  return true;
}

void MissionDonePanel::requiredRefs(engine::RequiredRefs& refs) const {
  refs.need("coinPanel", coinPanel);
  refs.need("x2Button", x2Button);
}
