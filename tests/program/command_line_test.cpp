#include <gtest/gtest.h>

#include <filesystem>

#include "BuildInfo.h"
#include "support/ProgramRun.h"
#include "support/SqliteFile.h"
#include "support/TempFolder.h"

using testing_support::runProgram;

namespace {
int countLinesStartingWith(const std::string& text, const std::string& prefix) {
  int count = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (text.compare(start, prefix.size(), prefix) == 0) ++count;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return count;
}

const std::map<std::string, std::string> kNoDisplay = {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}};
}

TEST(CommandLine, HelpAndVersion) {
  auto help = runProgram({"--help"});
  EXPECT_EQ(help.exitStatus, 0);
  EXPECT_NE(help.out.find("--data-dir DIR"), std::string::npos);
  EXPECT_NE(help.out.find("--headless"), std::string::npos);

  auto version = runProgram({"--version"});
  EXPECT_EQ(version.exitStatus, 0);
  EXPECT_EQ(version.out, std::string("tarvelo ") + TARVELO_VERSION + "\n");
}

TEST(CommandLine, BadOptionsPrintTheUsageAndExitTwo) {
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {"--bogus"}, {"--seed"}, {"--seed", "abc"}, {"--frames", "5"}, {"--headless", "--frames", "-3"}}) {
    auto result = runProgram(arguments);
    EXPECT_EQ(result.exitStatus, 2) << arguments.front();
    EXPECT_NE(result.err.find("usage: tarvelo"), std::string::npos) << arguments.front();
    EXPECT_TRUE(result.out.empty());
  }
}

TEST(CommandLine, HeadlessRunsItsFramesAndExits) {
  testing_support::TempFolder data;
  auto result = runProgram({"--headless", "--frames", "30", "--seed", "4", "--data-dir", data.path()});
  EXPECT_EQ(result.exitStatus, 0) << result.err;
}

TEST(CommandLine, WithoutADisplayItSaysSoAndSuggestsHeadless) {
  testing_support::TempFolder data;
  auto result = runProgram({"--data-dir", data.path()}, kNoDisplay);
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_NE(result.err.find("--headless"), std::string::npos) << result.err;
  // Display libraries may add their own complaints; the program says its piece in one line.
  EXPECT_EQ(countLinesStartingWith(result.err, "tarvelo: "), 1) << result.err;
}

// The file is written while the program closes: a screenshot that cannot be written is still
// told in one line, and the program exits one.
TEST(CommandLine, AScreenshotThatCannotBeWrittenIsToldAndExitsOne) {
  testing_support::TempFolder data;
  const std::string file = data.file("missing/shot.png");
  auto result = runProgram({"--headless", "--frames", "1", "--seed", "4", "--data-dir", data.path(), "--screenshot", file});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_NE(result.err.find("cannot write the screenshot \"" + file + "\""), std::string::npos) << result.err;
  EXPECT_EQ(countLinesStartingWith(result.err, "Error: "), 1) << result.err;
}

// A headless run leaves its memory to the system as it ends, but not its store: that closes as
// always, so nothing is left in a log beside it, and what the run saved is there.
TEST(CommandLine, AHeadlessRunClosesItsStoreAsItEnds) {
  for (const bool screenshot : {false, true}) {
    SCOPED_TRACE(screenshot ? "with a screenshot" : "without");
    testing_support::TempFolder data;
    std::vector<std::string> arguments = {"--headless", "--frames", "1", "--seed", "4", "--data-dir", data.path()};
    if (screenshot) arguments.insert(arguments.end(), {"--screenshot", data.file("shot.png")});
    auto result = runProgram(arguments);
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    const std::string store = data.file("prefs.sqlite3");
    EXPECT_FALSE(std::filesystem::exists(store + "-wal"));
    EXPECT_FALSE(std::filesystem::exists(store + "-shm"));
    EXPECT_EQ(testing_support::integrityCheck(store), "ok");
    EXPECT_EQ(testing_support::storedValues(store)["Stage"], "1");
  }
}
