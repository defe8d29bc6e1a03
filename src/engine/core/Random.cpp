/*
 * One generator feeds all the draws here, so results depend on the seed and on the order of calls.
 */
#include "engine/core/Random.h"

namespace engine::Random {
namespace {
std::mt19937_64 generator{0x7a7e1};
}

void seed(std::uint64_t value) { generator.seed(value); }

int range(int min, int maxExclusive) {
  // An empty range returns without a draw, so the generator does not move on.
  if (maxExclusive <= min) return min;
  // The distribution includes both its ends: range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(min, maxExclusive - 1)(generator);
}

float range(float min, float max) {
  if (min > max) std::swap(min, max);
  if (min == max) return min;
  // Draw from [0, 1] with both ends reachable, then scale into the range.
  constexpr std::uint64_t kSteps = 1u << 24;
  float unit = static_cast<float>(std::uniform_int_distribution<std::uint64_t>(0, kSteps)(generator)) /
               static_cast<float>(kSteps);
  return min + (max - min) * unit;
}

int index(std::size_t size) { return size == 0 ? 0 : range(0, static_cast<int>(size)); }

}  // namespace engine::Random
