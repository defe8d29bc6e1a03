// The static calls the game uses from anywhere: they reach the installed store, and without one
// they read as missing and drop writes with an error instead of crashing.
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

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
