// What the game reads back from the store: across reopening and a killed process, between the
// two value types, and under keys that look like SQL.
#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "StoreTest.h"
#include "engine/core/Log.h"
#include "support/ChildProcess.h"

namespace engine {
namespace {

using testing_support::ChildProcess;

using PreferenceStoreTest = prefs_test::StoreTest;

TEST_F(PreferenceStoreTest, MissingKeysReadAsZeroAndEmpty) {
  auto store = open();
  EXPECT_FALSE(store->hasKey("Apple"));
  EXPECT_EQ(store->getInt("Apple"), 0);
  EXPECT_EQ(store->getString("Apple"), "");
}

TEST_F(PreferenceStoreTest, ValuesSurviveClosingAndReopening) {
  const std::string longText(100000, 'k');
  {
    auto store = open();
    store->setInt("Apple", 12);
    store->setInt("Apple", 40);  // overwritten: the last write wins
    store->setInt("Lowest", std::numeric_limits<std::int32_t>::min());
    store->setInt("Highest", std::numeric_limits<std::int32_t>::max());
    store->setInt("Zero", 0);
    store->setString("Knife", "golden");
    store->setString("Empty", "");
    store->setString("Long", longText);
    store->setString("Lines", "first\nsecond");
  }
  auto store = open();
  EXPECT_EQ(store->getInt("Apple"), 40);
  EXPECT_EQ(store->getInt("Lowest"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(store->getInt("Highest"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(store->getString("Knife"), "golden");
  EXPECT_EQ(store->getString("Long"), longText);
  EXPECT_EQ(store->getString("Lines"), "first\nsecond");
  // A stored 0 or "" still counts as a key, unlike a missing one.
  EXPECT_TRUE(store->hasKey("Zero"));
  EXPECT_TRUE(store->hasKey("Empty"));
  EXPECT_FALSE(store->hasKey("apple")) << "keys are case-sensitive";
  EXPECT_EQ(Log::lines().size(), 0u);
}

TEST_F(PreferenceStoreTest, OtherTypeReadsAsMissingButKeyExists) {
  {
    auto store = open();
    store->setString("Digits", "12");
    store->setInt("Number", 7);
    store->setString("Changed", "text first");
    store->setInt("Changed", 5);
    store->setInt("ChangedBack", 9);
    store->setString("ChangedBack", "text now");
  }
  // Reading after a reopen too, so the file keeps each value's own type.
  auto store = open();
  EXPECT_EQ(store->getInt("Digits"), 0);
  EXPECT_EQ(store->getString("Digits"), "12");
  EXPECT_EQ(store->getString("Number"), "");
  EXPECT_EQ(store->getInt("Number"), 7);
  EXPECT_EQ(store->getInt("Changed"), 5);
  EXPECT_EQ(store->getString("Changed"), "");
  EXPECT_EQ(store->getString("ChangedBack"), "text now");
  EXPECT_EQ(store->getInt("ChangedBack"), 0);
  for (const char* key : {"Digits", "Number", "Changed", "ChangedBack"}) EXPECT_TRUE(store->hasKey(key)) << key;
}

TEST_F(PreferenceStoreTest, KeysAndValuesAreNeverReadAsSql) {
  const std::vector<std::string> keys = {
      "",
      "with spaces",
      "  padded  ",
      "it's",
      "say \"hi\"",
      "Robert'); DROP TABLE prefs; --",
      "' OR '1'='1",
      "?1",
      "%s%n",
      "line\nbreak",
      "Äpfel ключ 鍵 🎯",
      "apple",
      "Apple",
  };
  {
    auto store = open();
    for (std::size_t i = 0; i < keys.size(); ++i) {
      store->setString(keys[i], "value of " + keys[i]);
      store->setInt(keys[i] + "#", static_cast<std::int32_t>(i));
    }
  }
  auto store = open();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(store->getString(keys[i]), "value of " + keys[i]) << "key [" << keys[i] << "]";
    EXPECT_EQ(store->getInt(keys[i] + "#"), static_cast<std::int32_t>(i)) << "key [" << keys[i] << "#]";
  }
  EXPECT_FALSE(store->hasKey("Robert"));
}

TEST_F(PreferenceStoreTest, WriteSurvivesProcessKilledRightAfterIt) {
  ChildProcess child([&](ChildProcess&) {
    OpenedPreferenceStore opened = PreferenceStore::open(temp_.path());
    if (!opened.store) return 1;
    for (int round = 1; round <= 20; ++round) opened.store->setInt("Round", round);
    opened.store->setString("Knife", "last words");
    raise(SIGKILL);
    return 2;
  });
  const int status = child.wait();
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child exited with " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGKILL);

  auto store = open();
  EXPECT_EQ(store->getInt("Round"), 20);
  EXPECT_EQ(store->getString("Knife"), "last words");
}

// A long run of saves must not grow the write-ahead log: on a nearly full disk a growing log
// takes the last free bytes, and then every later save fails.
TEST_F(PreferenceStoreTest, ALongRunOfSavesKeepsTheLogSmall) {
  auto store = open();
  const std::filesystem::path log = std::filesystem::path(temp_.path()) / "prefs.sqlite3-wal";
  std::uintmax_t largest = 0;
  for (int save = 1; save <= 3000; ++save) {
    store->setInt("Apple", save);
    store->setString("Knife", "Knife_" + std::to_string(save % 40));
    if (std::filesystem::exists(log)) largest = std::max(largest, std::filesystem::file_size(log));
  }
  EXPECT_LE(largest, 512u * 1024) << "the log grew to " << largest << " bytes";
  EXPECT_EQ(store->getInt("Apple"), 3000);
}

// The store holds its file for the run, so SQLite keeps the log's index in memory and a commit
// takes no file locks: no -shm file appears, even beside a file that was in WAL mode when it
// was opened (the index is in memory only when the first read finds the store holding it).
TEST_F(PreferenceStoreTest, KeepsTheLogsIndexInMemory) {
  const std::filesystem::path index = std::filesystem::path(temp_.path()) / "prefs.sqlite3-shm";
  for (int run = 1; run <= 2; ++run) {
    auto store = open();
    store->setInt("Apple", run);
    EXPECT_FALSE(std::filesystem::exists(index)) << "run " << run;
  }
}

// Another program's lock on the file as the game starts: a short one is waited for, one that
// stays makes the open fail with a message that says so, and the values are still there after.
// A connection to a file in WAL mode holds a shared lock until it closes, so the other program
// lets go by closing.
TEST_F(PreferenceStoreTest, OpensAfterAnotherProgramsShortLockAndNamesALongOne) {
  const std::string file = (std::filesystem::path(temp_.path()) / PreferenceStore::kFileName).string();
  open()->setInt("Apple", 7);
  const auto lockedByAnother = [&] {
    sqlite3* other = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    return other;
  };

  sqlite3* kept = lockedByAnother();
  OpenedPreferenceStore refused = PreferenceStore::open(temp_.path());
  sqlite3_close(kept);
  EXPECT_FALSE(refused.store);
  EXPECT_NE(refused.error.find("database is locked"), std::string::npos) << refused.error;

  sqlite3* brief = lockedByAnother();
  std::thread letGo([brief] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    sqlite3_close(brief);
  });
  OpenedPreferenceStore opened = PreferenceStore::open(temp_.path());
  letGo.join();
  ASSERT_TRUE(opened.store) << opened.error;
  EXPECT_EQ(opened.store->getInt("Apple"), 7) << "the refused open changed nothing";
}

}  // namespace
}  // namespace engine
