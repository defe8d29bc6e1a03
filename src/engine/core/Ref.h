#pragma once
// Handles to scene objects and components that read as null once their target is destroyed.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <new>

#include "engine/core/BlockPool.h"

namespace engine {

// Every tracked thing has a slot in one table of generations for its life. Its end moves the
// slot's generation on, so that each handle made during its life, which kept the generation it
// saw, reads null at once; the slot then serves a later thing under the new generation. No
// lifetime allocates anything of its own, and a handle copies as two numbers and a pointer.
struct LifetimeId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  auto operator<=>(const LifetimeId&) const = default;
};

namespace lifetimes {
namespace detail {
inline constexpr std::uint32_t kNoSlot = ~std::uint32_t{0};
// The generation of each slot, and for a free slot the one freed before it: the slot freed last
// serves the next thing. The generations stay a list of their own, as dense as the handles that
// read them every frame. In place before any code runs and never torn down, so that things that
// end while the program exits still find it. A load begins and ends thousands of lifetimes; each
// is a few inlined instructions, and only a table that must grow calls out.
struct Table {
  std::uint32_t* generations = nullptr;
  std::uint32_t* freedBefore = nullptr;
  std::uint32_t slots = 0;  // slots ever used
  std::uint32_t capacity = 0;
  std::uint32_t lastFreed = kNoSlot;
};
// Plain numbers and pointers, so it is constant-initialised (and never destroyed) with any
// standard library.
inline constinit Table kept{};
LifetimeId beginInNewSlot();
}  // namespace detail

inline bool current(LifetimeId id) { return detail::kept.generations[id.slot] == id.generation; }
inline LifetimeId begin() {
  detail::Table& table = detail::kept;
  const std::uint32_t slot = table.lastFreed;
  if (slot == detail::kNoSlot) [[unlikely]]
    return detail::beginInNewSlot();
  table.lastFreed = table.freedBefore[slot];
  return {slot, table.generations[slot]};
}
inline void end(LifetimeId id) {
  detail::Table& table = detail::kept;
  ++table.generations[id.slot];
  table.freedBefore[id.slot] = table.lastFreed;
  table.lastFreed = id.slot;
}
}  // namespace lifetimes

// Base of everything a Ref can point to. A copy is a new thing with its own lifetime.
class Tracked {
 public:
  Tracked() : lifetime_(lifetimes::begin()) {}
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() { markDestroyed(); }

  bool alive() const { return alive_; }
  LifetimeId lifetime() const { return lifetime_; }

  // Objects and components live in the scene's block pool (BlockPool.h).
  static void* operator new(std::size_t size) { return blocks::take(size); }
  static void operator delete(void* block, std::size_t size) noexcept { blocks::give(block, size); }
  // A class aligned past the pool's grain takes the C++ allocator's own room.
  static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
  static void operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept {
    ::operator delete(block, size, alignment);
  }

 protected:
  friend class Scene;
  void markDestroyed() {
    if (!alive_) return;
    alive_ = false;
    lifetimes::end(lifetime_);
  }

 private:
  LifetimeId lifetime_;
  bool alive_ = true;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) lifetime_ = target->lifetime();
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return target_ && lifetimes::current(lifetime_) ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* target_ = nullptr;
  LifetimeId lifetime_;
};

}  // namespace engine
