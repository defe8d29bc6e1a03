#include "engine/core/BlockPool.h"

#include <array>
#include <vector>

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
namespace {

constexpr std::size_t kGrain = 16;  // every block is aligned to it, as the C++ allocator's are
constexpr std::size_t kClasses = kLargestPooled / kGrain;
constexpr std::size_t kChunkBytes = std::size_t{64} * 1024;
static_assert(kLargestPooled % kGrain == 0 && kGrain >= alignof(std::max_align_t));

#ifdef POOL_POISONS_BLOCKS
// Under AddressSanitizer a free block stays poisoned until it is taken again, and each block is
// followed by a poisoned grain, so that a touch of a freed block or past its end is reported.
constexpr std::size_t kGuard = kGrain;
void poison(void* at, std::size_t size) { ASAN_POISON_MEMORY_REGION(at, size); }
void unpoison(void* at, std::size_t size) { ASAN_UNPOISON_MEMORY_REGION(at, size); }
#else
constexpr std::size_t kGuard = 0;
void poison(void*, std::size_t) {}
void unpoison(void*, std::size_t) {}
#endif

struct FreeBlock {
  FreeBlock* next;
};

struct Pool {
  std::array<FreeBlock*, kClasses> free{};
  char* carved = nullptr;  // the unused end of the newest chunk
  char* chunkEnd = nullptr;
  std::vector<void*> chunks;
  std::uint64_t taken = 0;
};

// Made once and never destroyed: objects freed while the program exits still find it.
Pool& pool() {
  static Pool& made = *new Pool();
  return made;
}

std::size_t classOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGrain; }

void* carve(Pool& blocks, std::size_t bytes) {
  if (static_cast<std::size_t>(blocks.chunkEnd - blocks.carved) < bytes + kGuard) {
    // The rest of the old chunk is left; it is smaller than one block of the largest class.
    blocks.carved = static_cast<char*>(::operator new(kChunkBytes));
    blocks.chunkEnd = blocks.carved + kChunkBytes;
    blocks.chunks.push_back(blocks.carved);
    poison(blocks.carved, kChunkBytes);
  }
  void* block = blocks.carved;
  blocks.carved += bytes + kGuard;
  unpoison(block, bytes);
  return block;
}

}  // namespace

void* take(std::size_t size) {
  if (size > kLargestPooled) return ::operator new(size);
  Pool& blocks = pool();
  ++blocks.taken;
  const std::size_t index = classOf(size);
  const std::size_t bytes = (index + 1) * kGrain;
  FreeBlock* block = blocks.free[index];
  if (!block) return carve(blocks, bytes);
  unpoison(block, bytes);
  blocks.free[index] = block->next;
  return block;
}

void give(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size > kLargestPooled) {
    ::operator delete(block, size);
    return;
  }
  Pool& blocks = pool();
  const std::size_t index = classOf(size);
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = blocks.free[index];
  blocks.free[index] = freed;
  poison(block, (index + 1) * kGrain);
}

std::size_t chunkCount() { return pool().chunks.size(); }

std::uint64_t takenSoFar() { return pool().taken; }

}  // namespace engine::blocks
