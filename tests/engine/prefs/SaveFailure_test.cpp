// Saves that fail while the game runs lose nothing: the values stay in memory, are written again
// at the next write, every few seconds and at close, and the log says so twice, not per write.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <functional>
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

// A disk that fills up during play and later has room again: the file-size limit of a child
// process, which stops every write to the files at once, after the store opened fine.
class Disk {
 public:
  Disk() {
    signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &roomy_);
  }
  void fill() {
    rlimit full = roomy_;
    full.rlim_cur = 1;
    setrlimit(RLIMIT_FSIZE, &full);
  }
  void makeRoom() { setrlimit(RLIMIT_FSIZE, &roomy_); }

 private:
  rlimit roomy_{};
};

// Runs a test's body in a child whose disk may fill, so that the test program keeps its own
// limits. The body's checks print as usual and fail the test through the child's exit status.
void onAFillingDisk(const std::function<void(Disk&)>& body) {
  ChildProcess child([&](ChildProcess&) {
    Disk disk;
    body(disk);
    disk.makeRoom();
    std::fflush(stdout);
    return ::testing::Test::HasFailure() ? 1 : 0;
  });
  const int status = child.wait();
  ASSERT_TRUE(WIFEXITED(status)) << "the child was ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "a check failed in the child (above)";
}

class SaveFailureTest : public prefs_test::StoreTest {
 protected:
  std::filesystem::path file() const { return temp_ / PreferenceStore::kFileName; }
  std::map<std::string, std::string> onDisk() const { return storedValues(file()); }
};

TEST_F(SaveFailureTest, FailedSavesAreKeptAndLandAtTheRetryWithOneLineEachWay) {
  onAFillingDisk([&](Disk& disk) {
    auto store = open();
    store->setInt("Apple", 1);
    disk.fill();

    store->setInt("Apple", 2);
    store->setString("currentKnife", "Knife_7");
    for (int round = 1; round <= 100; ++round) store->setInt("Round", round);
    EXPECT_TRUE(store->savingFails());
    EXPECT_EQ(store->getInt("Apple"), 2) << "play goes on with the new values";
    EXPECT_EQ(store->getInt("Round"), 100);
    ASSERT_EQ(Log::lines().size(), 1u) << "one line when saving starts to fail, not one per write";
    EXPECT_EQ(Log::count(Log::Level::Warning, "'" + temp_.path().string() + "'"), 1);
    EXPECT_EQ(Log::count(Log::Level::Warning, "disk I/O error"), 1) << "the line gives SQLite's reason";

    disk.makeRoom();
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
  });
}

TEST_F(SaveFailureTest, NextWriteCarriesTheKeysThatFailedBefore) {
  onAFillingDisk([&](Disk& disk) {
    auto store = open();
    disk.fill();
    store->setInt("Apple", 5);
    store->setInt("Stage", 3);
    disk.makeRoom();
    store->setInt("Score", 9);
    EXPECT_FALSE(store->savingFails());
    std::map<std::string, std::string> saved = onDisk();
    EXPECT_EQ(saved["Apple"], "5");
    EXPECT_EQ(saved["Stage"], "3");
    EXPECT_EQ(saved["Score"], "9");
    EXPECT_EQ(Log::lines().size(), 2u);
  });
}

TEST_F(SaveFailureTest, CloseTriesOnceMoreAndNamesWhatIsLost) {
  onAFillingDisk([&](Disk& disk) {
    {
      auto store = open();
      disk.fill();
      store->setInt("Apple", 5);
      disk.makeRoom();
      store.reset();  // the try at close lands
    }
    EXPECT_EQ(onDisk()["Apple"], "5");
    EXPECT_EQ(Log::count(Log::Level::Error, ""), 0);

    Log::clearLines();
    {
      auto store = open();
      disk.fill();
      store->setInt("Apple", 6);
      store->setString("currentKnife", "Knife_3");
      store.reset();
    }
    disk.makeRoom();
    ASSERT_EQ(Log::count(Log::Level::Error, ""), 1);
    EXPECT_EQ(Log::count(Log::Level::Error, "'Apple', 'currentKnife'"), 1);
    EXPECT_EQ(Log::count(Log::Level::Error, "'" + file().string() + "'"), 1);
    EXPECT_EQ(onDisk()["Apple"], "5");
  });
}

TEST_F(SaveFailureTest, AFullDiskLosesNothingOnceSpaceReturns) {
  onAFillingDisk([&](Disk& disk) {
    auto store = open();
    for (int key = 0; key < 20; ++key) store->setInt("Before" + std::to_string(key), key);

    disk.fill();
    for (int key = 0; key < 200; ++key) store->setInt("During" + std::to_string(key % 40), key);
    store->setString("currentKnife", "Knife_9");
    ASSERT_TRUE(store->savingFails()) << "saves did not fail on the full disk";
    EXPECT_EQ(Log::lines().size(), 1u);
    EXPECT_EQ(Log::count(Log::Level::Warning, "disk I/O error"), 1) << "the line gives SQLite's reason";

    disk.makeRoom();
    store->setInt("After", 1);
    EXPECT_FALSE(store->savingFails()) << "saves still fail once space is back";
    EXPECT_EQ(Log::lines().size(), 2u);

    std::map<std::string, std::string> saved = onDisk();
    for (int key = 0; key < 20; ++key) EXPECT_EQ(saved["Before" + std::to_string(key)], std::to_string(key));
    for (int key = 160; key < 200; ++key) EXPECT_EQ(saved["During" + std::to_string(key % 40)], std::to_string(key));
    EXPECT_EQ(saved["currentKnife"], "Knife_9");
    EXPECT_EQ(saved["After"], "1");
  });
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Where the folder's files must be copied out after each change (the browser build), the copy
// follows every commit, a batch being one, and no failed save.
TEST_F(SaveFailureTest, TheHookAfterACommitRunsOncePerCommitAndNeverForAFailedSave) {
  onAFillingDisk([&](Disk& disk) {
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
    disk.fill();
    store->setInt("Apple", 4);
    EXPECT_EQ(commits, 2);
    disk.makeRoom();
    store->poll(Clock::now() + PreferenceStore::kRetryInterval + std::chrono::seconds(1));
    EXPECT_EQ(commits, 3) << "the retry that lands is a commit";
    EXPECT_EQ(onDisk()["Apple"], "4");
  });
}

// Writing the value a key holds commits nothing while nothing waits (the file holds it already),
// but still carries the keys whose saves failed before.
TEST_F(SaveFailureTest, AValueWrittenAgainCommitsOnlyWhatWaits) {
  onAFillingDisk([&](Disk& disk) {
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

    disk.fill();
    store->setInt("Apple", 5);
    disk.makeRoom();
    ASSERT_TRUE(store->savingFails());
    store->setString("isLogin", "0");
    EXPECT_FALSE(store->savingFails());
    EXPECT_EQ(commits, 4);
    EXPECT_EQ(onDisk()["Apple"], "5");
  });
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
