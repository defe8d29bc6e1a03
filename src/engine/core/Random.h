#pragma once
// The run's random numbers: seeded once per run, so a seed makes a run repeatable.
#include <cstdint>
#include <random>

namespace engine::Random {

void seed(std::uint64_t seed);
// An integer from min up to, but not including, maxExclusive (min when the range is empty).
int range(int min, int maxExclusive);
// A real number from min to max, both ends included; either may be the larger.
float range(float min, float max);
// A uniform index into a list of `size` entries (0 for an empty list).
int index(std::size_t size);

}  // namespace engine::Random
