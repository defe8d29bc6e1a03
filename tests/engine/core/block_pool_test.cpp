/*
 * Checks the block pool on its own, through take and give, and then under whole scene loads. The
 * pool is shared by the process, so blocks left by earlier tests may already be waiting in it. The
 * tests therefore compare blocks and chunk counts with each other and not with fixed values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/BlockPool.h"
#include "engine/core/Scene.h"
#include "support/Harness.h"

using engine::GameObject;
using engine::Scene;
using testing_support::Harness;
namespace blocks = engine::blocks;

namespace {

class Big : public engine::Behaviour<Big> {
 public:
  char bytes[2000] = {};
};
class Small : public engine::Behaviour<Small> {};

void manyObjects(Scene& scene) {
  for (int group = 0; group < 40; ++group) {
    GameObject& parent = scene.create("Group" + std::to_string(group));
    for (int child = 0; child < 12; ++child) {
      GameObject& object = scene.create("A name too long to be kept inside its string " + std::to_string(child), &parent);
      object.addComponent<Small>();
      // Children 0, 5 and 10 get one, so every load mixes small blocks with some over 2000 bytes.
      if (child % 5 == 0) object.addComponent<Big>();
    }
  }
}

}  // namespace

TEST(BlockPool, BlocksOfEverySizeAreAlignedAndKeepTheirBytesApart) {
  // Sizes on and beside each grain, the largest pooled one and one past it.
  const std::vector<std::size_t> sizes = {0, 1, 15, 16, 17, 40, 100, 255, 256, 257, 1000, 1023, 1024, 1025, 5000};
  std::vector<std::pair<unsigned char*, std::size_t>> taken;
  for (int round = 0; round < 3; ++round)
    for (std::size_t size : sizes) {
      auto* block = static_cast<unsigned char*>(blocks::take(size));
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u) << size;
      // Each block is filled with its own index. All 45 stay taken until the check below, so two
      // that overlap would show a wrong byte.
      std::memset(block, static_cast<int>(taken.size() & 0xff), size);
      taken.emplace_back(block, size);
    }
  for (size_t i = 0; i < taken.size(); ++i)
    for (size_t at = 0; at < taken[i].second; ++at) ASSERT_EQ(taken[i].first[at], i & 0xff) << "block " << i;
  // The size must be the one given to take, as the pool is told it again here.
  for (auto [block, size] : taken) blocks::give(block, size);
}

TEST(BlockPool, AFreedBlockServesTheNextOfItsSizeOnly) {
  void* first = blocks::take(72);
  blocks::give(first, 72);
  void* other = blocks::take(200);
  EXPECT_NE(other, first);
  void* again = blocks::take(80);  // the same grain as 72
  EXPECT_EQ(again, first);
  blocks::give(again, 80);
  blocks::give(other, 200);
}

TEST(BlockPool, ReloadsReuseTheRoomOfTheLoadBefore) {
  Harness harness({manyObjects});
  harness.frames(1);
  // A reload before the count lets the pool reach its full size first; the twenty after it must
  // then add nothing.
  harness.scene().loadNow();
  const std::size_t chunks = blocks::chunkCount();
  for (int load = 0; load < 20; ++load) harness.scene().loadNow();
  EXPECT_EQ(blocks::chunkCount(), chunks);
  // Each of the 40 groups is one parent and 12 children, 520 objects in all.
  EXPECT_EQ(harness.scene().objectCount(), 40u * 13u);
}
