/*
 * Runs the built program as a separate process against different assets folders and checks its
 * exit status and what it prints. Prefix lays out an installed copy in a temporary folder, so a
 * test can decide whether the share folder exists before the program starts. Runs that should work
 * are headless and end with status 0; those without complete assets must end with status 2 and a
 * single line on the error stream. Each test gives the program its own temporary data folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/ProgramRun.h"
#include "support/ShippedAssets.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using testing_support::runProgram;
using testing_support::runProgramFile;
using testing_support::TempFolder;

namespace {

// The program copied into <prefix>/games, as a package installs it, with or without its assets.
struct Prefix {
  // Must stay the first member: program and share are built from its path, and members are
  // initialised in the order they are declared.
  TempFolder root;
  fs::path program = fs::path(root.path()) / "games" / "tarvelo";
  fs::path share = fs::path(root.path()) / "share" / "tarvelo";

  Prefix() {
    // copy_file does not create missing folders, so the parent has to exist first.
    fs::create_directories(program.parent_path());
    fs::copy_file(testing_support::builtProgram(), program);
  }
  void installAssets() {
    fs::create_directories(share.parent_path());
    fs::create_directory_symlink(testing_support::shippedAssets(), share);
  }
};

// Counts line ends, so a message without a final newline counts as 0 lines.
long lineCount(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

const std::map<std::string, std::string> kNoOverride = {{"TARVELO_ASSETS", ""}};

}  // namespace

TEST(AssetsFolder, AnInstalledCopyRunsFromTheShareFolderOfItsOwnPrefix) {
  Prefix prefix;
  prefix.installAssets();
  TempFolder data;
  auto run = runProgramFile(prefix.program, {"--headless", "--frames", "2", "--data-dir", data.path()}, kNoOverride);
  EXPECT_EQ(run.exitStatus, 0) << run.err;

  auto help = runProgramFile(prefix.program, {"--help", "--data-dir", data.path()}, kNoOverride);
  EXPECT_EQ(help.exitStatus, 0);
  // The surrounding spaces and the newline make the path match as the whole rest of the line, not
  // as the start of a longer one.
  EXPECT_NE(help.out.find("  assets    " + prefix.share.string() + "\n"), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("  progress  " + data.path() + "\n"), std::string::npos) << help.out;
}

TEST(AssetsFolder, WithoutItsAssetsTheProgramSaysWhereItLookedAndExitsTwo) {
  Prefix prefix;
  TempFolder data;
  auto run = runProgramFile(prefix.program, {"--headless", "--frames", "2", "--data-dir", data.path()}, kNoOverride);
  EXPECT_EQ(run.exitStatus, 2);
  EXPECT_EQ(lineCount(run.err), 1) << run.err;
  // rfind from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(run.err.rfind("tarvelo: no complete assets folder", 0), 0u) << run.err;
  EXPECT_NE(run.err.find(prefix.share.string()), std::string::npos) << run.err;

  TempFolder empty;
  auto overridden = runProgram({"--headless", "--frames", "2", "--data-dir", data.path()}, {{"TARVELO_ASSETS", empty.path()}});
  EXPECT_EQ(overridden.exitStatus, 2);
  EXPECT_EQ(lineCount(overridden.err), 1) << overridden.err;
  EXPECT_NE(overridden.err.find(empty.path() + "\" has no settings.json"), std::string::npos) << overridden.err;
}

TEST(AssetsFolder, AFolderThatLacksOneShippedFileIsNamedAndTheStartFails) {
  TempFolder copy, data;
  const fs::path assets = fs::path(copy.path()) / "assets";
  // A real copy, not a link as in Prefix: removing the sprite through a link would delete it from
  // the shipped assets.
  fs::copy(testing_support::shippedAssets(), assets, fs::copy_options::recursive);
  fs::remove(assets / "sprites" / "Apple.svg");
  auto run = runProgram({"--headless", "--frames", "2", "--data-dir", data.path()}, {{"TARVELO_ASSETS", assets.string()}});
  EXPECT_EQ(run.exitStatus, 2);
  EXPECT_EQ(lineCount(run.err), 1) << run.err;
  EXPECT_NE(run.err.find(assets.string() + "\" has no sprites/Apple.svg"), std::string::npos) << run.err;
}

TEST(AssetsFolder, TheBuildTreeRunsWithoutAnyOverride) {
  TempFolder data;
  auto run = runProgram({"--headless", "--frames", "2", "--data-dir", data.path()}, kNoOverride);
  EXPECT_EQ(run.exitStatus, 0) << run.err;
}
