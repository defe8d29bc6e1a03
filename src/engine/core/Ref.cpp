#include "engine/core/Ref.h"

namespace engine::lifetimes {

LifetimeId detail::beginInNewSlot() {
  std::vector<Slot>& slots = kept.table.slots;
  slots.push_back({0, kNoSlot});
  return {static_cast<std::uint32_t>(slots.size() - 1), 0};
}

}  // namespace engine::lifetimes
