#include "engine/core/BlockPool.h"

#include <vector>

namespace engine::blocks {
namespace {

constexpr std::size_t kChunkBytes = std::size_t{64} * 1024;
#ifdef POOL_POISONS_BLOCKS
constexpr std::size_t kGuard = kGrain;  // the poisoned grain after each block
#else
constexpr std::size_t kGuard = 0;
#endif

struct Chunks {
  char* carved = nullptr;  // the unused end of the newest chunk
  char* end = nullptr;
  std::vector<void*> made;
};

// Made once and never destroyed, as the free lists are.
Chunks& chunks() {
  static Chunks& made = *new Chunks();
  return made;
}

}  // namespace

void* detail::carve(std::size_t index) {
  const std::size_t bytes = bytesOf(index);
  Chunks& room = chunks();
  if (static_cast<std::size_t>(room.end - room.carved) < bytes + kGuard) {
    // The rest of the old chunk is left; it is smaller than one block of the largest class.
    room.carved = static_cast<char*>(::operator new(kChunkBytes));
    room.end = room.carved + kChunkBytes;
    room.made.push_back(room.carved);
    poison(room.carved, kChunkBytes);
  }
  void* block = room.carved;
  room.carved += bytes + kGuard;
  unpoison(block, bytes);
  return block;
}

std::size_t chunkCount() { return chunks().made.size(); }

}  // namespace engine::blocks
