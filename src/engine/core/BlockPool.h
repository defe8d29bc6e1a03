#pragma once
// Memory for the scene's objects, components and their lists. A load frees about 4 000 small
// blocks and takes as many again; the C library's allocator sorts and merges most of them on
// the way, while here a freed block waits on a list of its size for the next one of that size.
// Blocks are carved from chunks that are kept for the rest of the run (a load takes back what the
// load before it gave), and blocks over kLargestPooled bytes go to the C++ allocator. The scene
// runs on one thread, as the lifetime table does (Ref.h); so does this pool.
#include <cstddef>
#include <cstdint>
#include <new>

namespace engine::blocks {

inline constexpr std::size_t kLargestPooled = 1024;

void* take(std::size_t size);
void give(void* block, std::size_t size) noexcept;

// The chunks carved so far, for the tests; the blocks of the pool's sizes taken so far, for the
// benchmarks that count allocations.
std::size_t chunkCount();
std::uint64_t takenSoFar();

// For standard containers whose room comes from the pool.
template <class T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) {}
  T* allocate(std::size_t count) { return static_cast<T*>(take(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept { give(block, count * sizeof(T)); }
  template <class U>
  bool operator==(const Allocator<U>&) const {
    return true;
  }
};

}  // namespace engine::blocks
