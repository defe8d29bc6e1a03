// Writes made in a batch reach the file all together or not at all, even when the program is
// killed in the middle of writing them; a write outside a batch is saved on its own at once.
#include <gtest/gtest.h>
#include <signal.h>

#include <map>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/prefs/PreferenceStore.h"
#include "support/ChildProcess.h"
#include "support/SqliteFile.h"
#include "support/StoreProbe.h"

namespace engine {
namespace {

using prefs_test::TempFolder;
using testing_support::ChildProcess;
using testing_support::storedValues;

// One test forks a child, kills it before a chosen row of its second batch, and then compares the
// file with what the first batch wrote. The other stays in one process and records each row as it
// goes out, which shows when a commit happens and what it holds. Both hook the store through
// PreferenceStoreProbe::beforeEachRow and read the file by its path with storedValues, so they
// judge what was saved and not what the store remembers.
const std::vector<std::string> kBatchKeys = {"Knife_4Lock", "Apple", "currentKnife", "Stage", "StageStar9"};

// The batch ends when its object is destroyed at the closing brace, so the rows have been written
// by the time this returns.
void writeBatch(PreferenceStore& store, int value) {
  PreferenceStore::Batch batch(store);
  for (const std::string& key : kBatchKeys) {
    if (key == "currentKnife")
      store.setString(key, "Knife_" + std::to_string(value));
    else
      store.setInt(key, value);
  }
}

TEST(PreferenceBatch, AChildKilledAtAnyRowLeavesAllOrNoneOfTheBatch) {
  // Row -1: killed right after the batch ended.
  for (int killAtRow = -1; killAtRow < static_cast<int>(kBatchKeys.size()); ++killAtRow) {
    SCOPED_TRACE("killed at row " + std::to_string(killAtRow));
    TempFolder folder;
    ChildProcess child([&](ChildProcess&) {
      OpenedPreferenceStore opened = PreferenceStore::open(folder.path());
      if (!opened.store) return 1;
      writeBatch(*opened.store, 1);
      int row = 0;
      // The hook is set after the first batch, so row counts the second batch alone. With
      // killAtRow 0 the child dies before the first row; with 4 it dies after four of the five.
      PreferenceStoreProbe::beforeEachRow(*opened.store, [&](std::string_view) {
        if (row++ == killAtRow) raise(SIGKILL);
      });
      writeBatch(*opened.store, 2);
      // Reached only when killAtRow is -1, which no row number matches.
      raise(SIGKILL);
      return 2;
    });
    const int status = child.wait();
    // A child that could not open its store exits with 1 instead of dying by a signal, and stops
    // the test here.
    ASSERT_TRUE(WIFSIGNALED(status));

    std::map<std::string, std::string> saved = storedValues((folder / PreferenceStore::kFileName).string());
    // Only the run that let the second batch finish may show its values; each other run must still
    // show the first batch whole.
    const std::string expected = killAtRow == -1 ? "2" : "1";
    for (const std::string& key : kBatchKeys)
      EXPECT_EQ(saved[key], key == "currentKnife" ? "Knife_" + expected : expected) << key;
  }
}

TEST(PreferenceBatch, IsOneCommitAtTheEndOfTheOutermostBatch) {
  TempFolder folder;
  OpenedPreferenceStore opened = PreferenceStore::open(folder.path());
  ASSERT_TRUE(opened.store) << opened.error;
  PreferenceStore& store = *opened.store;
  std::vector<std::string> rows;
  PreferenceStoreProbe::beforeEachRow(store, [&](std::string_view key) { rows.emplace_back(key); });
  const std::string file = (folder / PreferenceStore::kFileName).string();
  {
    PreferenceStore::Batch outer(store);
    store.setInt("Apple", 3);
    {
      PreferenceStore::Batch inner(store);
      store.setInt("Stage", 4);
      store.setInt("Apple", 5);
    }
    EXPECT_EQ(store.getInt("Apple"), 5) << "reads see the batch's writes at once";
    EXPECT_TRUE(rows.empty()) << "the inner batch does not commit";
    EXPECT_EQ(storedValues(file).count("Stage"), 0u);
  }
  // Three writes to two keys leave two rows: Apple was set to 3 and then 5, and only the 5 goes
  // out.
  EXPECT_EQ(rows, (std::vector<std::string>{"Apple", "Stage"})) << "each key once, with its last value";
  EXPECT_EQ(storedValues(file)["Apple"], "5");

  rows.clear();
  store.setInt("Score", 8);
  EXPECT_EQ(rows, std::vector<std::string>{"Score"});
  EXPECT_EQ(storedValues(file)["Score"], "8") << "a write outside a batch is saved before it returns";
}

}  // namespace
}  // namespace engine
