#include "gameplay/state/StoredNumbers.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/prefs/Prefs.h"
#include "gameplay/state/Keys.h"

using engine::Prefs;

namespace StoredNumbers {
namespace {

constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kLeast = std::numeric_limits<std::int32_t>::min();

std::int32_t held(std::int64_t value, std::int64_t least, std::int64_t most) {
  return static_cast<std::int32_t>(std::clamp(value, least, most));
}

}  // namespace

int stage() {
  const std::int32_t stored = Prefs::getInt(Keys::Stage);
  return stored == 0 ? 0 : held(stored, kFirstStage, kLastStage);
}

void setStage(std::int64_t stage) { Prefs::setInt(Keys::Stage, held(stage, kFirstStage, kLastStage)); }

std::int32_t apples() {
  // Two labels show the balance every frame; it is read again only after a write.
  static std::uint64_t readAt = 0;
  static std::int32_t stored = 0;
  if (Prefs::changeCount() != readAt) {
    readAt = Prefs::changeCount();
    stored = Prefs::getInt(Keys::Apple);
  }
  return std::max(stored, 0);
}

void setApples(std::int64_t balance) { Prefs::setInt(Keys::Apple, held(balance, 0, kMost)); }

void addApples(std::int64_t amount) { setApples(std::int64_t{apples()} + amount); }

void addToCounter(const char* key, std::int64_t amount) {
  Prefs::setInt(key, held(std::int64_t{Prefs::getInt(key)} + amount, kLeast, kMost));
}

std::int32_t price(std::int64_t applesPerStage, std::int64_t stage) {
  // Both factors come from 32-bit values, so the product fits in 64 bits.
  return held(applesPerStage * stage, 0, kMost);
}

}  // namespace StoredNumbers
