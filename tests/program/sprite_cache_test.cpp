// The sprite rasters a screenshot run keeps under the XDG cache folder: a second start draws the
// same picture from them, and a cache that cannot be written only costs speed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/ProgramRun.h"
#include "support/TempFolder.h"

using testing_support::runProgram;
using testing_support::TempFolder;
namespace fs = std::filesystem;

namespace {

std::string bytesOf(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh progress folder each time, so that only the cache differs between runs.
testing_support::ProgramResult screenshot(const std::string& file, const std::string& cacheHome) {
  return runProgram({"--headless", "--frames", "2", "--seed", "4", "--verbose", "--data-dir", file + ".data",
                     "--screenshot", file},
                    {{"XDG_CACHE_HOME", cacheHome}});
}

}  // namespace

TEST(SpriteCache, ASecondStartDrawsTheSamePictureFromTheRastersKeptByTheFirst) {
  TempFolder temp;
  const std::string cacheHome = temp.file("cache");
  auto first = screenshot(temp.file("first.png"), cacheHome);
  ASSERT_EQ(first.exitStatus, 0) << first.err;
  const fs::path kept = fs::path(cacheHome) / "tarvelo" / "sprites";
  ASSERT_TRUE(fs::is_directory(kept));
  int entries = 0;
  for (const auto& entry : fs::directory_iterator(kept)) {
    EXPECT_EQ(entry.path().extension(), ".raster") << entry.path();
    ++entries;
  }
  EXPECT_GT(entries, 5);
  auto help = runProgram({"--help"}, {{"XDG_CACHE_HOME", cacheHome}});
  EXPECT_NE(help.out.find("  cache     " + kept.string() + "\n"), std::string::npos) << help.out;

  auto second = screenshot(temp.file("second.png"), cacheHome);
  ASSERT_EQ(second.exitStatus, 0) << second.err;
  EXPECT_EQ(bytesOf(temp.file("second.png")), bytesOf(temp.file("first.png")));
  EXPECT_EQ(second.err.find("not kept on disk"), std::string::npos) << second.err;
}

TEST(SpriteCache, ACacheFolderThatCannotBeMadeCostsOneVerboseLineAndNoPixel) {
  TempFolder temp;
  auto cached = screenshot(temp.file("cached.png"), temp.file("cache"));
  ASSERT_EQ(cached.exitStatus, 0) << cached.err;
  std::ofstream(temp.file("plain-file")) << "not a folder";
  auto blocked = screenshot(temp.file("blocked.png"), temp.file("plain-file"));
  ASSERT_EQ(blocked.exitStatus, 0) << blocked.err;
  EXPECT_EQ(bytesOf(temp.file("blocked.png")), bytesOf(temp.file("cached.png")));
  size_t first = blocked.err.find("sprite rasters are not kept on disk");
  ASSERT_NE(first, std::string::npos) << blocked.err;
  EXPECT_EQ(blocked.err.find("sprite rasters are not kept on disk", first + 1), std::string::npos) << blocked.err;
}
