// Where the data folder is, what happens when it cannot be used, and the lock that keeps a second
// copy of the game out of it.
#include "engine/prefs/DataFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "engine/prefs/PreferenceStore.h"
#include "support/ChildProcess.h"
#include "support/Unprivileged.h"

namespace engine {
namespace {

using prefs_test::TempFolder;
using ::testing::HasSubstr;
using testing_support::ChildProcess;
using testing_support::dropPrivileges;
using testing_support::unprivilegedUser;
using testing_support::UnprivilegedUser;

// Sets an environment variable for the test's lifetime and puts the old value back.
class ScopedEnvironment {
 public:
  // The old value is copied into a string before the change, because setenv and unsetenv may
  // invalidate the pointer getenv returned.
  ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    apply(value);
  }
  // If the variable was not set before, old_ is empty and apply unsets it again, so later tests
  // don't find an empty value in its place.
  ~ScopedEnvironment() { apply(old_); }
  // A copy would put the old value back a second time, possibly over a later change.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  // No value unsets the variable, while "" sets it to an empty string; the folder test needs both.
  // The 1 tells setenv to replace a value that is already there.
  void apply(const std::optional<std::string>& value) {
    if (value)
      setenv(name_, value->c_str(), 1);
    else
      unsetenv(name_);
  }
  // Only the pointer is kept, so the name must outlive this object; the tests pass string
  // literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultDataFolder, FollowsXdgDataHomeThenHome) {
  struct Case {
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    std::string expected;
  };
  // XDG_DATA_HOME counts only when it is an absolute path: unset, empty and relative values all
  // fall back to HOME. HOME must be absolute too, and with neither usable the result is an empty
  // path.
  const Case cases[] = {
      {"/data/xdg", "/home/ada", "/data/xdg/tarvelo"},
      {std::nullopt, "/home/ada", "/home/ada/.local/share/tarvelo"},
      {"", "/home/ada", "/home/ada/.local/share/tarvelo"},
      {"relative/data", "/home/ada", "/home/ada/.local/share/tarvelo"},
      {std::nullopt, std::nullopt, ""},
      {std::nullopt, "relative/home", ""},
  };
  for (const Case& c : cases) {
    // Both objects live for one turn of the loop, so each case starts from the real environment
    // again.
    ScopedEnvironment xdg("XDG_DATA_HOME", c.xdgDataHome);
    ScopedEnvironment home("HOME", c.home);
    EXPECT_EQ(defaultDataFolder("tarvelo"), std::filesystem::path(c.expected))
        << "XDG_DATA_HOME=" << c.xdgDataHome.value_or("(unset)") << " HOME=" << c.home.value_or("(unset)");
  }
}

TEST(DataFolderOpen, CreatesMissingFolders) {
  TempFolder temp;
  // None of the three levels exists yet, so the open has to make the parents as well as the last
  // folder.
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
  // The file stands as the direct parent, as a parent further up, and as the folder itself. In
  // each case the error must name the folder that was asked for, not the level where making it
  // failed.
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
    // The message must be a single line.
    EXPECT_EQ(opened.error.find('\n'), std::string::npos) << opened.error;
  }
}

// Each case runs in a child that has given up root, since permission bits do not stop root.
TEST(DataFolderOpen, RefusesWhatItCannotWriteWithPathAndReason) {
  struct Case {
    const char* name;
    // Makes the folder (under a folder everyone may enter) and gives back the path the error names.
    std::function<std::filesystem::path(const std::filesystem::path& folder)> prepare;
    const char* reason;
  };
  const UnprivilegedUser user = unprivilegedUser();
  // Makes a real store and hands the folder and everything in it to the user the child becomes.
  // After that only the permission bits set by the case can stop the child, not the ownership. The
  // store is closed before the loop, so the files it leaves behind are all there to be handed
  // over.
  auto ownedStore = [&](const std::filesystem::path& folder) {
    std::filesystem::create_directory(folder);
    {
      OpenedPreferenceStore opened = PreferenceStore::open(folder);
      EXPECT_TRUE(opened.store) << opened.error;
      opened.store->setInt("Apple", 7);
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      EXPECT_EQ(chown(entry.path().c_str(), user.uid, user.gid), 0);
    EXPECT_EQ(chown(folder.c_str(), user.uid, user.gid), 0);
  };
  const Case cases[] = {
      {"a folder without write permission",
       [](const std::filesystem::path& folder) {
         std::filesystem::create_directory(folder);
         // 0555 lets everyone read and enter the folder, but nobody without root can create a file
         // in it.
         chmod(folder.c_str(), 0555);
         return folder;
       },
       "Permission denied"},
      {"a folder without write permission that holds the game's files",
       [&](const std::filesystem::path& folder) {
         ownedStore(folder);
         // The files themselves stay writable here; only the folder refuses new ones, such as the
         // log SQLite keeps beside its database.
         chmod(folder.c_str(), 0555);
         return folder;
       },
       "Permission denied"},
      {"a preferences file without write permission",
       [&](const std::filesystem::path& folder) {
         ownedStore(folder);
         // The folder stays writable, so a file that can't be written could still be renamed. It
         // must be refused and named in the error, not moved aside as damaged.
         chmod((folder / PreferenceStore::kFileName).c_str(), 0444);
         return folder / PreferenceStore::kFileName;
       },
       "Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder temp;
    // The child runs as another user and must be able to pass through this folder to reach the one
    // under test.
    chmod(temp.path().c_str(), 0755);
    const std::filesystem::path folder = temp / "tarvelo";
    const std::filesystem::path named = c.prepare(folder);
    // Read before the child runs, to compare with the file afterwards; the first case has no such
    // file, and none may appear.
    const std::string before = prefs_test::readFile(folder / PreferenceStore::kFileName);

    // A failed expectation in the child would not reach the parent's test, so the child sends its
    // findings back as text and uses its exit status for success.
    ChildProcess child([&](ChildProcess& self) {
      // Privileges go before the open, or root would pass every permission check. An empty string
      // means they were dropped.
      if (std::string failure = dropPrivileges(); !failure.empty()) {
        self.report(failure);
        return 1;
      }
      OpenedPreferenceStore opened = PreferenceStore::open(folder);
      if (opened.store) {
        self.report("the store opened");
        return 1;
      }
      self.report(opened.error);
      return 0;
    });
    const int status = child.wait();
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << child.reported();
    // The last character is the end mark that follows the reported text; it is cut off so the
    // newline search below sees only the store's message.
    const std::string error = child.reported().substr(0, child.reported().size() - 1);
    EXPECT_THAT(error, HasSubstr("'" + named.string() + "'"));
    EXPECT_THAT(error, HasSubstr(c.reason));
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_EQ(prefs_test::readFile(folder / PreferenceStore::kFileName), before) << "the file is left as it was";
    // Deleting files needs write permission on their folder, so it is given back before the
    // temporary folder is cleaned up.
    chmod(folder.c_str(), 0755);
  }
}

// An empty path is what defaultDataFolder gives when neither variable is usable, so the message
// has to point the player at HOME.
TEST(DataFolderOpen, FailsWithoutAnyFolder) {
  OpenedPreferenceStore opened = PreferenceStore::open("");
  EXPECT_FALSE(opened.store);
  EXPECT_THAT(opened.error, HasSubstr("HOME"));
}

// The callers pass "Tarvelo" as the second argument of open, and the message must carry that name
// along with the held folder.
void expectAnotherCopy(const OpenedPreferenceStore& opened, const std::filesystem::path& folder) {
  EXPECT_FALSE(opened.store);
  EXPECT_THAT(opened.error, HasSubstr("another copy of Tarvelo"));
  EXPECT_THAT(opened.error, HasSubstr("'" + folder.string() + "'"));
}

// The lock has to belong to the open file and not to the process: classic fcntl locks never
// conflict within one process and would let the second open through.
TEST(DataFolderLock, KeepsSecondOpenInSameProcessOutUntilFirstCloses) {
  TempFolder temp;
  OpenedPreferenceStore first = PreferenceStore::open(temp.path());
  ASSERT_TRUE(first.store) << first.error;
  first.store->setInt("Apple", 3);

  expectAnotherCopy(PreferenceStore::open(temp.path(), "Tarvelo"), temp.path());
  EXPECT_EQ(first.store->getInt("Apple"), 3);

  // Destroying the store is what frees the folder; the next open would otherwise be refused like
  // the one above.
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
    OpenedPreferenceStore opened = PreferenceStore::open(temp.path(), "Tarvelo");
    if (opened.store) return 1;
    // Separate codes let the parent tell a lock that did not hold from an open that failed for
    // some unrelated reason.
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
    // Sent only after the store is open and written to, so the parent's attempt is sure to meet a
    // held lock. The child then keeps the store open until the parent reaches wait().
    self.tellParent();
    self.waitForParent();
    return 0;
  });
  // If the child fails to open the store it ends without telling, and the test stops here.
  ASSERT_TRUE(child.heardFromChild()) << "the child could not open the store";

  expectAnotherCopy(PreferenceStore::open(temp.path(), "Tarvelo"), temp.path());

  const int status = child.wait();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Opened only after wait() has returned, when the child is gone and can no longer hold the lock.
  OpenedPreferenceStore after = PreferenceStore::open(temp.path());
  ASSERT_TRUE(after.store) << after.error;
  EXPECT_EQ(after.store->getString("Owner"), "child");
}

}  // namespace
}  // namespace engine
