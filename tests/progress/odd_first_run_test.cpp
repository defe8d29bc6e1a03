// An odd value under the first-run key reads 0 like any odd value, but the first-run grant
// must not run again over a balance the player has earned.
#include <gtest/gtest.h>

#include "ProgressSteps.h"
#include "support/SqliteFile.h"

TEST(FirstRunGrant, AnOddValueUnderItsKeyLeavesTheBalanceAlone) {
  testing_support::TempFolder folder;
  storeBeforeStart(folder.path(), playedBefore(3, 5000));
  const std::string file = folder.path() + "/prefs.sqlite3";
  ASSERT_EQ(testing_support::runSql(file, "UPDATE prefs SET value = 1.5 WHERE key = 'FirstTime'"), "");
  {
    PlaySession game(folder.path(), 1);
    EXPECT_EQ(engine::Prefs::getInt("Apple"), 5000);
  }
  EXPECT_EQ(testing_support::storedValues(file)["Apple"], "5000");
}
