#include "engine/core/ContentHash.h"

#include <cstring>

namespace engine {
namespace {

constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15ull;

// A full-avalanche finaliser (splitmix64's), so that neighbouring inputs land far apart.
std::uint64_t mix(std::uint64_t value) {
  value ^= value >> 30;
  value *= 0xbf58476d1ce4e5b9ull;
  value ^= value >> 27;
  value *= 0x94d049bb133111ebull;
  return value ^ (value >> 31);
}

}  // namespace

std::uint64_t contentHash(const void* bytes, std::size_t size, std::uint64_t seed) {
  const auto* at = static_cast<const unsigned char*>(bytes);
  // Eight bytes a step, in four lanes that do not wait on one another: a full-screen raster of
  // megabytes is hashed in a fraction of a millisecond.
  std::uint64_t lanes[4] = {seed ^ size, seed + kMultiplier, seed ^ (kMultiplier >> 1), seed - kMultiplier};
  std::size_t offset = 0;
  for (; offset + 32 <= size; offset += 32) {
    for (int lane = 0; lane < 4; ++lane) {
      std::uint64_t word;
      std::memcpy(&word, at + offset + 8 * static_cast<std::size_t>(lane), sizeof word);
      lanes[lane] = (lanes[lane] ^ word) * kMultiplier;
      lanes[lane] ^= lanes[lane] >> 29;
    }
  }
  std::uint64_t hash = mix(lanes[0]) ^ mix(lanes[1] + 1) ^ mix(lanes[2] + 2) ^ mix(lanes[3] + 3);
  for (; offset < size; ++offset) hash = (hash ^ at[offset]) * kMultiplier;
  return mix(hash ^ size);
}

}  // namespace engine
