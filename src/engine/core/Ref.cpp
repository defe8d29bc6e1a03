#include "engine/core/Ref.h"

#include <algorithm>

namespace engine::lifetimes {
namespace {

// Twice the room each time, as a vector would grow, starting at what a scene's load needs.
void grow(detail::Table& table) {
  const std::uint32_t capacity = table.capacity == 0 ? 1024 : table.capacity * 2;
  auto* generations = new std::uint32_t[capacity];
  auto* freedBefore = new std::uint32_t[capacity];
  std::copy_n(table.generations, table.slots, generations);
  std::copy_n(table.freedBefore, table.slots, freedBefore);
  delete[] table.generations;
  delete[] table.freedBefore;
  table.generations = generations;
  table.freedBefore = freedBefore;
  table.capacity = capacity;
}

}  // namespace

LifetimeId detail::beginInNewSlot() {
  Table& table = kept;
  if (table.slots == table.capacity) grow(table);
  const std::uint32_t slot = table.slots++;
  table.generations[slot] = 0;
  table.freedBefore[slot] = kNoSlot;
  return {slot, 0};
}

}  // namespace engine::lifetimes
