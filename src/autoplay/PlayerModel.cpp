#include "autoplay/PlayerModel.h"

#include <cmath>
#include <numbers>

namespace autoplay {

// The bot's own random source, apart from the game's: the bot's draws never change what the
// game draws under the same seed.
PlayerModel::PlayerModel(double skill, std::uint64_t seed) : skill_(skill), random_(seed ^ 0x5eed'b07'5eedULL) {}

double PlayerModel::reactionMs() const {
  return kSlowestReactionMs + (kFastestReactionMs - kSlowestReactionMs) * skill_;
}

// A normal draw made from two uniform ones (Box-Muller), so that a seed gives the same errors
// with every standard library.
double PlayerModel::drawTimingErrorMs() {
  if (perfect()) return 0;
  constexpr double kScale = 1.0 / 18446744073709551616.0;  // 2^-64
  double u1 = (static_cast<double>(random_()) + 1) * kScale;
  double u2 = static_cast<double>(random_()) * kScale;
  double normal = std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi * u2);
  return normal * timingSpreadMs();
}

}  // namespace autoplay
