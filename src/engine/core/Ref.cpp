#include "engine/core/Ref.h"

namespace engine::lifetimes {
namespace {
std::vector<std::uint32_t>& freeSlots() {
  static std::vector<std::uint32_t>& slots = *new std::vector<std::uint32_t>();
  return slots;
}
}  // namespace

LifetimeId begin() {
  std::vector<std::uint32_t>& table = generations();
  std::vector<std::uint32_t>& unused = freeSlots();
  if (unused.empty()) {
    table.push_back(0);
    return {static_cast<std::uint32_t>(table.size() - 1), 0};
  }
  const std::uint32_t slot = unused.back();
  unused.pop_back();
  return {slot, table[slot]};
}

void end(LifetimeId id) {
  ++generations()[id.slot];
  freeSlots().push_back(id.slot);
}

}  // namespace engine::lifetimes
