/*
 * Exercises a clip library that stores recipes by name and makes samples only when a name is first
 * looked up. The first test follows one name through registering, lookup, the same recipe again
 * and a different one. The second puts recipes that cannot be made over a good clip and beside it.
 * Log lines are shared by the whole process, so that test clears them before its own are counted.
 */
#include <gtest/gtest.h>

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {
const Recipe kBlip{.seconds = 0.1f, .layers = {tone(Wave::Square, 880.0f, 0.1f)}};
const Recipe kLowBlip{.seconds = 0.1f, .layers = {tone(Wave::Square, 220.0f, 0.1f)}};
}  // namespace

TEST(ClipLibrary, KeepsClipsByNameAndReplacesOnlyForADifferentRecipe) {
  ClipLibrary library;
  EXPECT_EQ(library.find("Click"), nullptr);
  ASSERT_TRUE(library.add("Click", kBlip));
  ASSERT_TRUE(library.add("Low", kLowBlip));
  EXPECT_EQ(library.madeCount(), 0u) << "registering makes no samples";
  std::shared_ptr<const Clip> first = library.find("Click");
  ASSERT_NE(first, nullptr);
  // A tenth of a second at 44100 samples per second is 4410 samples.
  EXPECT_EQ(first->samples.size(), 4410u);
  EXPECT_EQ(library.madeCount(), 1u) << "only the clip asked for is made";
  EXPECT_EQ(library.find("Click"), first) << "and made once";

  // A scene reload registers the same recipes again: the clips stay as they are.
  ASSERT_TRUE(library.add("Click", kBlip));
  EXPECT_EQ(library.find("Click"), first);

  ASSERT_TRUE(library.add("Click", kLowBlip));
  std::shared_ptr<const Clip> replaced = library.find("Click");
  // Samples are compared rather than pointers, so a new clip with the old sound would fail here.
  EXPECT_NE(replaced->samples, first->samples);
  EXPECT_EQ(first->samples.size(), 4410u) << "a clip still held elsewhere stays whole";
}

TEST(ClipLibrary, ARecipeThatCannotBeMadeLogsOneLineNamingTheClipAndKeepsWhatWasThere) {
  ClipLibrary library;
  ASSERT_TRUE(library.add("Coin", kBlip));
  std::shared_ptr<const Clip> before = library.find("Coin");
  Log::clearLines();

  Recipe broken = kBlip;
  broken.layers.front().pitch.endHz = -3.0f;
  EXPECT_FALSE(library.add("Coin", broken));
  EXPECT_FALSE(library.add("Star", Recipe{}));
  EXPECT_FALSE(library.add("", kBlip));

  EXPECT_EQ(library.find("Coin"), before);
  EXPECT_EQ(library.find("Star"), nullptr);
  EXPECT_EQ(Log::count(Log::Level::Error, "\"Coin\" cannot be made: layer 1 has a pitch"), 1);
  EXPECT_EQ(Log::count(Log::Level::Error, "\"Star\" cannot be made: it has no layers"), 1);
  EXPECT_EQ(Log::count(Log::Level::Error, "needs a name"), 1);
  // The total catches an extra line that none of the three counts above would match.
  EXPECT_EQ(Log::lines().size(), 3u);
}
