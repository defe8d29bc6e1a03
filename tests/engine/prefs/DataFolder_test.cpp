// Where the data folder is, what happens when it cannot be used, and the lock that keeps a second
// copy of the game out of it.
#include "engine/prefs/DataFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "ChildProcess.h"
#include "TempFolder.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {
namespace {

using prefs_test::ChildProcess;
using prefs_test::TempFolder;
using ::testing::HasSubstr;

// Sets an environment variable for the test's lifetime and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    apply(value);
  }
  ~ScopedEnvironment() { apply(old_); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  void apply(const std::optional<std::string>& value) {
    if (value)
      setenv(name_, value->c_str(), 1);
    else
      unsetenv(name_);
  }
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultDataFolder, FollowsXdgDataHomeThenHome) {
  struct Case {
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    std::string expected;
  };
  const Case cases[] = {
      {"/data/xdg", "/home/ada", "/data/xdg/tarvelo"},
      {std::nullopt, "/home/ada", "/home/ada/.local/share/tarvelo"},
      {"", "/home/ada", "/home/ada/.local/share/tarvelo"},
      {"relative/data", "/home/ada", "/home/ada/.local/share/tarvelo"},
      {std::nullopt, std::nullopt, ""},
      {std::nullopt, "relative/home", ""},
  };
  for (const Case& c : cases) {
    ScopedEnvironment xdg("XDG_DATA_HOME", c.xdgDataHome);
    ScopedEnvironment home("HOME", c.home);
    EXPECT_EQ(defaultDataFolder(), std::filesystem::path(c.expected))
        << "XDG_DATA_HOME=" << c.xdgDataHome.value_or("(unset)") << " HOME=" << c.home.value_or("(unset)");
  }
}

TEST(DataFolderOpen, CreatesMissingFolders) {
  TempFolder temp;
  const std::filesystem::path folder = temp / "deep/down/tarvelo";
  OpenedPreferenceStore opened = PreferenceStore::open(folder);
  ASSERT_TRUE(opened.store) << opened.error;
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / PreferenceStore::kFileName));
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / DataFolder::kLockFileName));
}

// A regular file in the way stops even root, so these cases hold wherever the tests run.
TEST(DataFolderOpen, FailsWithPathAndReasonWhenFolderCannotBeMade) {
  TempFolder temp;
  prefs_test::writeFile(temp / "occupied", "not a folder");
  struct Case {
    std::filesystem::path folder;
    std::string reason;
  };
  const Case cases[] = {
      {temp / "occupied/tarvelo", "Not a directory"},
      {temp / "occupied/deeper/tarvelo", "Not a directory"},
      {temp / "occupied", "Not a directory"},
  };
  for (const Case& c : cases) {
    OpenedPreferenceStore opened = PreferenceStore::open(c.folder);
    EXPECT_FALSE(opened.store) << c.folder;
    EXPECT_THAT(opened.error, HasSubstr("'" + c.folder.string() + "'"));
    EXPECT_THAT(opened.error, HasSubstr(c.reason));
    EXPECT_EQ(opened.error.find('\n'), std::string::npos) << opened.error;
  }
}

TEST(DataFolderOpen, FailsWhenFolderIsReadOnly) {
  if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
  TempFolder temp;
  const std::filesystem::path folder = temp / "locked-up";
  std::filesystem::create_directory(folder);
  chmod(folder.c_str(), 0555);
  OpenedPreferenceStore opened = PreferenceStore::open(folder);
  chmod(folder.c_str(), 0755);
  EXPECT_FALSE(opened.store);
  EXPECT_THAT(opened.error, HasSubstr("'" + folder.string() + "'"));
  EXPECT_THAT(opened.error, HasSubstr("Permission denied"));
}

TEST(DataFolderOpen, FailsWithoutAnyFolder) {
  OpenedPreferenceStore opened = PreferenceStore::open("");
  EXPECT_FALSE(opened.store);
  EXPECT_THAT(opened.error, HasSubstr("HOME"));
}

void expectAnotherCopy(const OpenedPreferenceStore& opened, const std::filesystem::path& folder) {
  EXPECT_FALSE(opened.store);
  EXPECT_THAT(opened.error, HasSubstr("another copy of Tarvelo"));
  EXPECT_THAT(opened.error, HasSubstr("'" + folder.string() + "'"));
}

TEST(DataFolderLock, KeepsSecondOpenInSameProcessOutUntilFirstCloses) {
  TempFolder temp;
  OpenedPreferenceStore first = PreferenceStore::open(temp.path());
  ASSERT_TRUE(first.store) << first.error;
  first.store->setInt("Apple", 3);

  expectAnotherCopy(PreferenceStore::open(temp.path()), temp.path());
  EXPECT_EQ(first.store->getInt("Apple"), 3);

  first.store.reset();
  OpenedPreferenceStore second = PreferenceStore::open(temp.path());
  ASSERT_TRUE(second.store) << second.error;
  EXPECT_EQ(second.store->getInt("Apple"), 3);
}

TEST(DataFolderLock, KeepsChildProcessOutWhileParentHoldsFolder) {
  TempFolder temp;
  OpenedPreferenceStore held = PreferenceStore::open(temp.path());
  ASSERT_TRUE(held.store) << held.error;

  // The child inherits the parent's lock descriptor, yet opening its own must still fail.
  ChildProcess child([&](ChildProcess&) {
    OpenedPreferenceStore opened = PreferenceStore::open(temp.path());
    if (opened.store) return 1;
    return opened.error.find("another copy of Tarvelo") != std::string::npos ? 0 : 2;
  });
  const int status = child.wait();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the child opened the held folder, 2: it failed for another reason";
}

TEST(DataFolderLock, KeepsParentOutWhileChildHoldsFolderAndFreesItWhenChildEnds) {
  TempFolder temp;
  ChildProcess child([&](ChildProcess& self) {
    OpenedPreferenceStore opened = PreferenceStore::open(temp.path());
    if (!opened.store) return 1;
    opened.store->setString("Owner", "child");
    self.tellParent();
    self.waitForParent();
    return 0;
  });
  ASSERT_TRUE(child.heardFromChild()) << "the child could not open the store";

  expectAnotherCopy(PreferenceStore::open(temp.path()), temp.path());

  const int status = child.wait();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  OpenedPreferenceStore after = PreferenceStore::open(temp.path());
  ASSERT_TRUE(after.store) << after.error;
  EXPECT_EQ(after.store->getString("Owner"), "child");
}

}  // namespace
}  // namespace engine
