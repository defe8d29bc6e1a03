// The sprite rasters and captions a screenshot run keeps under the XDG cache folder: a second start
// draws the same picture from them without opening the libraries that made them, and a cache that
// cannot be written only costs speed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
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
testing_support::ProgramResult screenshot(const std::string& file, const std::string& cacheHome,
                                          std::map<std::string, std::string> environment = {}) {
  environment["XDG_CACHE_HOME"] = cacheHome;
  return runProgram({"--headless", "--frames", "2", "--seed", "4", "--verbose", "--data-dir", file + ".data",
                     "--screenshot", file},
                    environment);
}

}  // namespace

TEST(SpriteCache, ASecondStartDrawsTheSamePictureFromTheRastersAndCaptionsKeptByTheFirst) {
  TempFolder temp;
  const std::string cacheHome = temp.file("cache");
  auto first = screenshot(temp.file("first.png"), cacheHome);
  ASSERT_EQ(first.exitStatus, 0) << first.err;
  const fs::path kept = fs::path(cacheHome) / "tarvelo";
  for (const char* folder : {"sprites", "captions"}) {
    SCOPED_TRACE(folder);
    ASSERT_TRUE(fs::is_directory(kept / folder));
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(kept / folder)) {
      if (entry.path().extension() == ".stamp") continue;
      EXPECT_EQ(entry.path().extension(), ".raster") << entry.path();
      ++entries;
    }
    EXPECT_GT(entries, 5);
  }
  auto help = runProgram({"--help"}, {{"XDG_CACHE_HOME", cacheHome}});
  EXPECT_NE(help.out.find("  cache     " + kept.string() + "\n"), std::string::npos) << help.out;

  // The loader names every library it opens; the second start needs neither the rasteriser of
  // sprites nor the one of captions.
  auto second = screenshot(temp.file("second.png"), cacheHome, {{"LD_DEBUG", "files"}});
  ASSERT_EQ(second.exitStatus, 0) << second.err;
  EXPECT_EQ(bytesOf(temp.file("second.png")), bytesOf(temp.file("first.png")));
  EXPECT_EQ(second.err.find("not kept on disk"), std::string::npos) << second.err;
  for (const char* library : {"libSDL2_image", "libSDL2_ttf", "libfontconfig", "libfreetype"})
    EXPECT_EQ(second.err.find(library), std::string::npos) << library << " was loaded";

  // A stamp that no longer holds (here damaged) makes the libraries open again, and the same
  // picture comes out.
  std::ofstream(kept / "captions" / "text.stamp", std::ios::trunc) << "maker stamp 1\nversions other\n";
  auto third = screenshot(temp.file("third.png"), cacheHome, {{"LD_DEBUG", "files"}});
  ASSERT_EQ(third.exitStatus, 0) << third.err;
  EXPECT_EQ(bytesOf(temp.file("third.png")), bytesOf(temp.file("first.png")));
  EXPECT_NE(third.err.find("libSDL2_ttf"), std::string::npos) << third.err;
  EXPECT_NE(bytesOf((kept / "captions" / "text.stamp").string()).find("SDL_ttf"), std::string::npos);
}

TEST(SpriteCache, ACacheFolderThatCannotBeMadeCostsOneVerboseLineAndNoPixel) {
  TempFolder temp;
  auto cached = screenshot(temp.file("cached.png"), temp.file("cache"));
  ASSERT_EQ(cached.exitStatus, 0) << cached.err;
  std::ofstream(temp.file("plain-file")) << "not a folder";
  auto blocked = screenshot(temp.file("blocked.png"), temp.file("plain-file"));
  ASSERT_EQ(blocked.exitStatus, 0) << blocked.err;
  EXPECT_EQ(bytesOf(temp.file("blocked.png")), bytesOf(temp.file("cached.png")));
  for (const std::string line : {"sprite rasters are not kept on disk", "captions are not kept on disk"}) {
    size_t first = blocked.err.find(line);
    ASSERT_NE(first, std::string::npos) << blocked.err;
    EXPECT_EQ(blocked.err.find(line, first + 1), std::string::npos) << blocked.err;
  }
}
