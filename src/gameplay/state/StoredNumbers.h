#pragma once
// The stored numbers the game does arithmetic on, kept in range whatever the file holds: the
// highest unlocked stage is used as 1 to 100, the apple balance stays within 0 to 2^31-1, and
// sums and prices are worked out in 64 bits before they are stored.
#include <cstdint>

namespace StoredNumbers {

inline constexpr int kFirstStage = 1;
inline constexpr int kLastStage = 100;

// "Stage" as the game uses it: 0 while it was never set (the first start writes 1), otherwise
// the stored value held to 1 to 100.
int stage();
// Stores "Stage", held to 1 to 100.
void setStage(std::int64_t stage);

// "Apple" as the game uses it: never below 0.
std::int32_t apples();
// Stores "Apple", held to 0 to 2^31-1.
void setApples(std::int64_t balance);
// Changes the balance by `amount` (negative to pay), saturating at both ends.
void addApples(std::int64_t amount);

// Adds to a stored counter ("overallscore", a word's letters, "Ball"), saturating at 32 bits.
void addToCounter(const char* key, std::int64_t amount);

// `applesPerStage` × `stage`, capped to what a balance can hold.
std::int32_t price(std::int64_t applesPerStage, std::int64_t stage);

}  // namespace StoredNumbers
