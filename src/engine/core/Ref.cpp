#include "engine/core/Ref.h"

namespace engine::lifetimes {

LifetimeId detail::beginInNewSlot() {
  Table& table = kept.table;
  table.generations.push_back(0);
  table.freedBefore.push_back(kNoSlot);
  return {static_cast<std::uint32_t>(table.generations.size() - 1), 0};
}

}  // namespace engine::lifetimes
