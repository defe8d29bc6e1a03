#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/prefs/PreferenceStore.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"
#include "support/Unprivileged.h"

using testing_support::runProgram;
using testing_support::TempFolder;

TEST(DataFolder, AnUnusableFolderEndsTheRunWithStatusTwoNamingIt) {
  TempFolder temp;
  std::ofstream(temp.file("plain-file")) << "not a folder";
  std::string folder = temp.file("plain-file") + "/tarvelo";
  auto result = runProgram({"--headless", "--frames", "1", "--data-dir", folder});
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_NE(result.err.find(folder), std::string::npos) << result.err;
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
}

TEST(DataFolder, ASecondCopyOnTheSameFolderExitsWithStatusTwo) {
  TempFolder temp;
  auto first = engine::PreferenceStore::open(temp.path());
  ASSERT_TRUE(first.store) << first.error;
  first.store->setInt("Apple", 33);
  auto second = runProgram({"--headless", "--frames", "1", "--data-dir", temp.path()});
  EXPECT_EQ(second.exitStatus, 2);
  EXPECT_NE(second.err.find("another copy"), std::string::npos) << second.err;
  EXPECT_EQ(first.store->getInt("Apple"), 33);
  first.store.reset();
  EXPECT_EQ(runProgram({"--headless", "--frames", "1", "--data-dir", temp.path()}).exitStatus, 0);
}

TEST(DataFolder, DefaultsToTheXdgDataHome) {
  TempFolder temp;
  auto result = runProgram({"--headless", "--frames", "1"}, {{"XDG_DATA_HOME", temp.path()}});
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_TRUE(std::ifstream(temp.path() + "/tarvelo/prefs.sqlite3").good());
}

// SQLite opens a file it may not write for reading only; the game must not start on it and lose
// the run's progress at quit. Run as an unprivileged user, since permission bits do not stop root.
TEST(DataFolder, AFileThatCannotBeWrittenEndsTheRunWithStatusTwoNamingItAndTheReason) {
  TempFolder temp;
  chmod(temp.path().c_str(), 0755);
  const std::string folder = temp.file("tarvelo");
  ASSERT_EQ(runProgram({"--headless", "--frames", "1", "--data-dir", folder}).exitStatus, 0);
  const testing_support::UnprivilegedUser user = testing_support::unprivilegedUser();
  ASSERT_EQ(chown(folder.c_str(), user.uid, user.gid), 0);
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    ASSERT_EQ(chown(entry.path().c_str(), user.uid, user.gid), 0);
  const std::string file = folder + "/prefs.sqlite3";
  ASSERT_EQ(chmod(file.c_str(), 0444), 0);

  testing_support::ProgramRunOptions asNobody;
  asNobody.unprivileged = true;
  asNobody.environment = {{"HOME", temp.path()}, {"XDG_CONFIG_HOME", ""}};  // a home the user may read
  auto result = runProgram({"--headless", "--frames", "30", "--data-dir", folder}, asNobody);
  EXPECT_EQ(result.exitStatus, 2) << result.err;
  EXPECT_NE(result.err.find("'" + file + "'"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("Permission denied"), std::string::npos) << result.err;
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
}
