#pragma once
// One preference value (an integer or a string) and the table of them by key that the store
// keeps in memory. Lookups take a string_view, so reading a preference never allocates.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

// A value found in the file that this store never writes: a real number, a blob or an integer
// past 32 bits. Its key exists, it reads as 0 and "", and the next write of the key replaces it.
struct OddValue {
  std::string kind;  // "a real number", ... for the warning that names the key
  bool operator==(const OddValue&) const = default;
};

using PrefValue = std::variant<std::int32_t, std::string, OddValue>;

struct PrefKeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

using PrefTable = std::unordered_map<std::string, PrefValue, PrefKeyHash, std::equal_to<>>;

}  // namespace engine
