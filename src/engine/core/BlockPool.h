#pragma once
// Memory for the scene's objects, components and their lists. A load frees about 4 000 small
// blocks and takes as many again; the C library's allocator sorts and merges most of them on
// the way, while here a freed block waits on a list of its size for the next one of that size.
// Blocks are carved from chunks that are kept for the rest of the run (a load takes back what the
// load before it gave), and blocks over kLargestPooled bytes go to the C++ allocator. The scene
// runs on one thread, as the lifetime table does (Ref.h); so does this pool.
//
// Taking and giving a block are a few instructions, inlined where objects are made and freed: a
// load takes and gives thousands, and a call each, through a table set up at first use, was a
// sixth of a reload's instructions.
#include <cstddef>
#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define POOL_POISONS_BLOCKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define POOL_POISONS_BLOCKS 1
#endif
#endif

#ifdef POOL_POISONS_BLOCKS
#include <sanitizer/asan_interface.h>
#endif

namespace engine::blocks {

inline constexpr std::size_t kLargestPooled = 1024;
inline constexpr std::size_t kGrain = 16;  // every block is aligned to it, as the C++ allocator's are
static_assert(kLargestPooled % kGrain == 0 && kGrain >= alignof(std::max_align_t));

namespace detail {

struct FreeBlock {
  FreeBlock* next;
};

// The free blocks of each size, and the count of those taken: plain data, in place before any
// code runs and never torn down, so that objects freed while the program exits still find it.
struct FreeLists {
  FreeBlock* free[kLargestPooled / kGrain];
  std::uint64_t taken;
};
inline constinit FreeLists lists{};

// A new block of the size class `index`, from the newest chunk (a new chunk when it is used up).
void* carve(std::size_t index);

constexpr std::size_t classOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGrain; }
constexpr std::size_t bytesOf(std::size_t index) { return (index + 1) * kGrain; }

// Under AddressSanitizer a free block stays poisoned until it is taken again (and each block is
// followed by a poisoned grain, BlockPool.cpp), so that a touch of a freed block or past its end
// is reported.
#ifdef POOL_POISONS_BLOCKS
inline void poison(void* at, std::size_t size) { ASAN_POISON_MEMORY_REGION(at, size); }
inline void unpoison(void* at, std::size_t size) { ASAN_UNPOISON_MEMORY_REGION(at, size); }
#else
inline void poison(void*, std::size_t) {}
inline void unpoison(void*, std::size_t) {}
#endif

}  // namespace detail

inline void* take(std::size_t size) {
  if (size > kLargestPooled) return ::operator new(size);
  ++detail::lists.taken;
  const std::size_t index = detail::classOf(size);
  detail::FreeBlock* block = detail::lists.free[index];
  if (!block) [[unlikely]]
    return detail::carve(index);
  detail::unpoison(block, detail::bytesOf(index));
  detail::lists.free[index] = block->next;
  return block;
}

inline void give(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size > kLargestPooled) {
    ::operator delete(block, size);
    return;
  }
  const std::size_t index = detail::classOf(size);
  auto* freed = static_cast<detail::FreeBlock*>(block);
  freed->next = detail::lists.free[index];
  detail::lists.free[index] = freed;
  detail::poison(block, detail::bytesOf(index));
}

// The chunks carved so far, for the tests; the blocks of the pool's sizes taken so far, for the
// benchmarks that count allocations.
std::size_t chunkCount();
inline std::uint64_t takenSoFar() { return detail::lists.taken; }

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
