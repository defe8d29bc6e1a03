// The static calls the game uses from anywhere: they reach the installed store, and without one
// they read as missing and drop writes with an error instead of crashing.
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "StoreTest.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {
namespace {

using prefs_test::TempFolder;

class PrefsTest : public prefs_test::StoreTest {
 protected:
  void TearDown() override { Prefs::uninstall(); }
};

TEST_F(PrefsTest, WithoutStoreReadsAreEmptyAndEachWriteLogsOneError) {
  EXPECT_EQ(Prefs::installed(), nullptr);
  Prefs::setInt("Apple", 5);
  Prefs::setString("Knife", "golden");
  EXPECT_EQ(Prefs::getInt("Apple"), 0);
  EXPECT_EQ(Prefs::getString("Knife"), "");
  EXPECT_FALSE(Prefs::hasKey("Apple"));
  EXPECT_EQ(Log::count(Log::Level::Error, "'Apple'"), 1);
  EXPECT_EQ(Log::count(Log::Level::Error, "'Knife'"), 1);
  EXPECT_EQ(Log::lines().size(), 2u);
}

TEST_F(PrefsTest, ReachesInstalledStoreUntilUninstalled) {
  auto store = open();
  store->setString("Knife", "golden");
  Prefs::install(store.get());

  Prefs::setInt("Apple", 5);
  EXPECT_EQ(Prefs::getInt("Apple"), 5);
  EXPECT_EQ(store->getInt("Apple"), 5);
  EXPECT_EQ(Prefs::getString("Knife"), "golden");
  EXPECT_TRUE(Prefs::hasKey("Knife"));
  Prefs::setString("Knife", "silver");
  EXPECT_EQ(store->getString("Knife"), "silver");

  Prefs::uninstall();
  EXPECT_EQ(Prefs::getInt("Apple"), 0);
  EXPECT_EQ(store->getInt("Apple"), 5);

  store.reset();
  store = open();
  EXPECT_EQ(store->getInt("Apple"), 5) << "writes through Prefs are saved like any other";
  EXPECT_EQ(store->getString("Knife"), "silver");
  EXPECT_EQ(Log::lines().size(), 0u);
}

// Readers that poll every frame keep what they read while the count stands; so every way a
// read could give something else moves it: a write of any kind to any store, even of the same
// value or to a store that is not installed, and an install or uninstall.
TEST_F(PrefsTest, TheChangeCountMovesWithEveryWriteAndInstallAndStandsForReads) {
  auto store = open();
  TempFolder otherFolder;
  std::unique_ptr<PreferenceStore> other = std::move(PreferenceStore::open(otherFolder.path()).store);
  ASSERT_TRUE(other);
  const std::vector<std::pair<const char*, std::function<void()>>> moves = {
      {"install", [&] { Prefs::install(store.get()); }},
      {"a new key", [] { Prefs::setInt("Apple", 5); }},
      {"the same value", [] { Prefs::setInt("Apple", 5); }},
      {"text", [] { Prefs::setString("Knife", "golden"); }},
      {"the store itself", [&] { store->setInt("Apple", 6); }},
      {"a store not installed", [&] { other->setInt("Apple", 7); }},
      {"uninstall", [] { Prefs::uninstall(); }},
  };
  for (const auto& [what, move] : moves) {
    const std::uint64_t before = Prefs::changeCount();
    move();
    EXPECT_NE(Prefs::changeCount(), before) << what;
    const std::uint64_t after = Prefs::changeCount();
    Prefs::getInt("Apple");
    Prefs::getString("Knife");
    Prefs::hasKey("Knife");
    EXPECT_EQ(Prefs::changeCount(), after) << what;
    EXPECT_NE(after, 0u) << what;
  }
}

TEST_F(PrefsTest, ClosingInstalledStoreUninstallsIt) {
  auto store = open();
  Prefs::install(store.get());
  store.reset();
  EXPECT_EQ(Prefs::installed(), nullptr);
  EXPECT_EQ(Prefs::getInt("Apple"), 0);
}

TEST_F(PrefsTest, ClosingAnotherStoreLeavesInstalledOneInPlace) {
  TempFolder otherFolder;
  auto installed = open();
  OpenedPreferenceStore other = PreferenceStore::open(otherFolder.path());
  ASSERT_TRUE(other.store) << other.error;
  Prefs::install(installed.get());
  other.store.reset();
  EXPECT_EQ(Prefs::installed(), installed.get());
}

}  // namespace
}  // namespace engine
