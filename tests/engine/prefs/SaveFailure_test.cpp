// Saves that fail while the game runs lose nothing: the values stay in memory, are written again
// at the next write, every few seconds and at close, and the log says so twice, not per write.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <chrono>
#include <map>
#include <string>

#include "StoreTest.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "support/ChildProcess.h"
#include "support/SqliteFile.h"

namespace engine {
namespace {

using testing_support::ChildProcess;
using testing_support::storedValues;
using Clock = std::chrono::steady_clock;

// Another program holding the file's write lock makes every save fail at the moment of the
// write, after the store opened fine, until it lets go.
class WriteLock {
 public:
  explicit WriteLock(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &other_);
    EXPECT_EQ(sqlite3_exec(other_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~WriteLock() { release(); }
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;
  void release() {
    if (other_ == nullptr) return;
    sqlite3_exec(other_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other_);
    other_ = nullptr;
  }

 private:
  sqlite3* other_ = nullptr;
};

class SaveFailureTest : public prefs_test::StoreTest {
 protected:
  std::filesystem::path file() const { return temp_ / PreferenceStore::kFileName; }
  std::map<std::string, std::string> onDisk() const { return storedValues(file()); }
};

TEST_F(SaveFailureTest, FailedSavesAreKeptAndLandAtTheRetryWithOneLineEachWay) {
  auto store = open();
  store->setInt("Apple", 1);
  WriteLock lock(file());

  store->setInt("Apple", 2);
  store->setString("currentKnife", "Knife_7");
  for (int round = 1; round <= 100; ++round) store->setInt("Round", round);
  EXPECT_TRUE(store->savingFails());
  EXPECT_EQ(store->getInt("Apple"), 2) << "play goes on with the new values";
  EXPECT_EQ(store->getInt("Round"), 100);
  ASSERT_EQ(Log::lines().size(), 1u) << "one line when saving starts to fail, not one per write";
  EXPECT_EQ(Log::count(Log::Level::Warning, "'" + temp_.path().string() + "'"), 1);
  EXPECT_EQ(Log::count(Log::Level::Warning, "locked"), 1) << "the line gives the reason";

  lock.release();
  const Clock::time_point lastTry = Clock::now();
  store->poll(lastTry + std::chrono::seconds(1));
  EXPECT_EQ(onDisk()["Apple"], "1") << "no retry before the interval";
  EXPECT_TRUE(store->savingFails());

  store->poll(lastTry + PreferenceStore::kRetryInterval + std::chrono::seconds(1));
  EXPECT_FALSE(store->savingFails());
  std::map<std::string, std::string> saved = onDisk();
  EXPECT_EQ(saved["Apple"], "2");
  EXPECT_EQ(saved["currentKnife"], "Knife_7");
  EXPECT_EQ(saved["Round"], "100");
  EXPECT_EQ(Log::lines().size(), 2u);
  EXPECT_EQ(Log::count(Log::Level::Warning, "saved in '" + temp_.path().string() + "' again"), 1);
}

TEST_F(SaveFailureTest, NextWriteCarriesTheKeysThatFailedBefore) {
  auto store = open();
  {
    WriteLock lock(file());
    store->setInt("Apple", 5);
    store->setInt("Stage", 3);
  }
  store->setInt("Score", 9);
  EXPECT_FALSE(store->savingFails());
  std::map<std::string, std::string> saved = onDisk();
  EXPECT_EQ(saved["Apple"], "5");
  EXPECT_EQ(saved["Stage"], "3");
  EXPECT_EQ(saved["Score"], "9");
  EXPECT_EQ(Log::lines().size(), 2u);
}

TEST_F(SaveFailureTest, CloseTriesOnceMoreAndNamesWhatIsLost) {
  {
    auto store = open();
    WriteLock lock(file());
    store->setInt("Apple", 5);
    lock.release();
    store.reset();  // the try at close lands
  }
  EXPECT_EQ(onDisk()["Apple"], "5");
  EXPECT_EQ(Log::count(Log::Level::Error, ""), 0);

  Log::clearLines();
  {
    auto store = open();
    WriteLock lock(file());
    store->setInt("Apple", 6);
    store->setString("currentKnife", "Knife_3");
    store.reset();
  }
  ASSERT_EQ(Log::count(Log::Level::Error, ""), 1);
  EXPECT_EQ(Log::count(Log::Level::Error, "'Apple', 'currentKnife'"), 1);
  EXPECT_EQ(Log::count(Log::Level::Error, "'" + file().string() + "'"), 1);
  EXPECT_EQ(onDisk()["Apple"], "5");
}

// A disk that fills up during play: a child whose file-size limit stops every write to the
// files, and then lifts it. The test program itself keeps its own limits.
TEST_F(SaveFailureTest, AFullDiskLosesNothingOnceSpaceReturns) {
  ChildProcess child([&](ChildProcess& self) {
    OpenedPreferenceStore opened = PreferenceStore::open(temp_.path());
    if (!opened.store) {
      self.report(opened.error);
      return 1;
    }
    PreferenceStore& store = *opened.store;
    for (int key = 0; key < 20; ++key) store.setInt("Before" + std::to_string(key), key);

    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t unlimited = limit.rlim_cur;
    limit.rlim_cur = 1;
    setrlimit(RLIMIT_FSIZE, &limit);
    for (int key = 0; key < 200; ++key) store.setInt("During" + std::to_string(key % 40), key);
    store.setString("currentKnife", "Knife_9");
    if (!store.savingFails()) {
      self.report("saves did not fail under the file-size limit");
      return 1;
    }
    const std::size_t linesWhileFull = Log::lines().size();

    limit.rlim_cur = unlimited;
    setrlimit(RLIMIT_FSIZE, &limit);
    store.setInt("After", 1);
    if (store.savingFails()) {
      self.report("saves still fail once space is back");
      return 1;
    }
    self.report(std::to_string(linesWhileFull) + " " + std::to_string(Log::lines().size()));
    for (const Log::Line& line : Log::lines()) self.report(line.text);
    return 0;
  });
  const int status = child.wait();
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << child.reported();
  EXPECT_EQ(child.reported().substr(0, 4), "1 2\n") << child.reported();
  EXPECT_NE(child.reported().find("disk I/O error"), std::string::npos) << "the line gives SQLite's reason\n"
                                                                        << child.reported();

  std::map<std::string, std::string> saved = onDisk();
  for (int key = 0; key < 20; ++key) EXPECT_EQ(saved["Before" + std::to_string(key)], std::to_string(key));
  for (int key = 160; key < 200; ++key) EXPECT_EQ(saved["During" + std::to_string(key % 40)], std::to_string(key));
  EXPECT_EQ(saved["currentKnife"], "Knife_9");
  EXPECT_EQ(saved["After"], "1");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Where the folder's files must be copied out after each change (the browser build), the copy
// follows every commit, a batch being one, and no failed save.
TEST_F(SaveFailureTest, TheHookAfterACommitRunsOncePerCommitAndNeverForAFailedSave) {
  auto store = open();
  int commits = 0;
  store->setAfterCommit([&commits] { ++commits; });
  store->setInt("Apple", 1);
  EXPECT_EQ(commits, 1);
  {
    PreferenceStore::Batch batch(*store);
    store->setInt("Apple", 2);
    store->setInt("Stage", 3);
    EXPECT_EQ(commits, 1) << "nothing is committed inside a batch";
  }
  EXPECT_EQ(commits, 2);
  WriteLock lock(file());
  store->setInt("Apple", 4);
  EXPECT_EQ(commits, 2);
  lock.release();
  store->poll(Clock::now() + PreferenceStore::kRetryInterval + std::chrono::seconds(1));
  EXPECT_EQ(commits, 3) << "the retry that lands is a commit";
  EXPECT_EQ(onDisk()["Apple"], "4");
}

// Writing the value a key holds commits nothing while nothing waits (the file holds it already),
// but still carries the keys whose saves failed before.
TEST_F(SaveFailureTest, AValueWrittenAgainCommitsOnlyWhatWaits) {
  auto store = open();
  int commits = 0;
  store->setAfterCommit([&commits] { ++commits; });
  store->setInt("isLogin", 0);
  store->setString("currentKnife", "Knife_1");
  ASSERT_EQ(commits, 2);
  store->setInt("isLogin", 0);
  store->setString("currentKnife", "Knife_1");
  EXPECT_EQ(commits, 2);
  store->setString("isLogin", "0");
  EXPECT_EQ(commits, 3) << "the same digits of the other kind are another value";

  {
    WriteLock lock(file());
    store->setInt("Apple", 5);
  }
  ASSERT_TRUE(store->savingFails());
  store->setString("isLogin", "0");
  EXPECT_FALSE(store->savingFails());
  EXPECT_EQ(commits, 4);
  EXPECT_EQ(onDisk()["Apple"], "5");
}

TEST_F(SaveFailureTest, AStoreWhoseFileIsNotKeptSaysSoForTheWholeRun) {
  auto store = open();
  EXPECT_FALSE(store->savingFails());
  store->reportNotKept("this browser has no IndexedDB");
  store->reportNotKept("this browser has no IndexedDB");
  EXPECT_TRUE(store->savingFails());
  EXPECT_EQ(Log::count(Log::Level::Warning, "this browser has no IndexedDB"), 1) << "said once";
  store->setInt("Apple", 5);
  EXPECT_EQ(store->getInt("Apple"), 5) << "the game goes on in memory";
  EXPECT_TRUE(store->savingFails()) << "a save that lands changes nothing about it";
}

}  // namespace
}  // namespace engine
