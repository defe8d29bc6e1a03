#include <gtest/gtest.h>

#include <fstream>

#include "engine/prefs/PreferenceStore.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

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
