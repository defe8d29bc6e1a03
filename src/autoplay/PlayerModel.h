#pragma once
// How a player of some skill times a throw (docs/simulator.md). Skill 1 is the careful bot that
// throws at the first safe moment; below it the player aims at the middle of the next gap, taps
// with a timing error whose spread grows as the skill falls, and notices a change of the
// target's speed or direction only after a reaction time.
#include <cstdint>
#include <random>

namespace autoplay {

class PlayerModel {
 public:
  static constexpr double kPerfect = 1.0;
  // The spread of the timing error at skill 0 and the reaction times at skill 0 and 1.
  static constexpr double kWorstSpreadMs = 150;
  static constexpr double kSlowestReactionMs = 320;
  static constexpr double kFastestReactionMs = 180;
  // A player waits at most this long into a gap before tapping, even in a wide one.
  static constexpr double kLongestAimMs = 400;

  PlayerModel(double skill, std::uint64_t seed);

  double skill() const { return skill_; }
  bool perfect() const { return skill_ >= kPerfect; }
  double timingSpreadMs() const { return kWorstSpreadMs * (1 - skill_); }
  double reactionMs() const;
  // The error of one tap in milliseconds: negative is early, positive late.
  double drawTimingErrorMs();

 private:
  double skill_;
  std::mt19937_64 random_;
};

}  // namespace autoplay
