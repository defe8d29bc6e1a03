// A value the store never writes, found under one key, costs only that key: it reads as 0 or "",
// one warning names it, the key still exists, the next write replaces it, and every other key
// keeps its value. The file is not moved aside.
#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "support/SqliteFile.h"

namespace engine {
namespace {

using prefs_test::TempFolder;
using testing_support::runSql;

// For each odd value the test writes four ordinary keys, closes the store, and replaces one value
// by running SQL on the file directly. It then reopens the store, checks what the odd key costs,
// and overwrites it. A last reopen shows that the new value was kept and that no warning comes
// back. ReadAs picks the getter and setter for the odd key, so one body serves both types.
enum class ReadAs { Integer, Text };

// The key must be one the test writes first, since the SQL only updates an existing row.
struct OddCase {
  const char* key;
  const char* storedSql;  // the value as SQL
  ReadAs readAs;
};

// The values sit near valid ones. 5000000000 is an integer above the 32-bit limit of 2147483647,
// and -2147483649 is one below the lowest. '20' is text and must not be turned into a number, just
// as 13 must not be turned into text.
const OddCase kOddCases[] = {
    {"Stage", "1.5", ReadAs::Integer},
    {"Stage", "x'00ff'", ReadAs::Integer},
    {"Stage", "'ten'", ReadAs::Integer},
    {"Stage", "5000000000", ReadAs::Integer},
    {"Apple", "-2147483649", ReadAs::Integer},
    {"Apple", "'20'", ReadAs::Integer},
    {"Apple", "1e300", ReadAs::Integer},
    {"currentKnife", "2.0", ReadAs::Text},
    {"currentKnife", "x'4b6e696665'", ReadAs::Text},
    {"currentKnife", "13", ReadAs::Text},
    {"currentKnife", "9223372036854775807", ReadAs::Text},
};

TEST(OddValues, CostOnlyTheirOwnKey) {
  for (const OddCase& c : kOddCases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.storedSql);
    Log::clearLines();
    TempFolder folder;
    {
      OpenedPreferenceStore opened = PreferenceStore::open(folder.path());
      ASSERT_TRUE(opened.store) << opened.error;
      opened.store->setInt("Stage", 12);
      opened.store->setInt("Apple", 340);
      opened.store->setString("currentKnife", "Knife_5");
      opened.store->setInt("Knife_8Lock", 0);
    }
    const std::string file = (folder / PreferenceStore::kFileName).string();
    // The store was closed by the block above, so its hold on the file can't get in the way of
    // this update. An empty result means the SQL ran without error.
    ASSERT_EQ(runSql(file, std::string("UPDATE prefs SET value = ") + c.storedSql + " WHERE key = '" + c.key + "'"),
              "");

    {
      OpenedPreferenceStore opened = PreferenceStore::open(folder.path());
      ASSERT_TRUE(opened.store) << opened.error;
      PreferenceStore& store = *opened.store;
      // Read three times because the warning must come once for the key, not once for each read.
      for (int read = 0; read < 3; ++read) {
        if (c.readAs == ReadAs::Integer)
          EXPECT_EQ(store.getInt(c.key), 0);
        else
          EXPECT_EQ(store.getString(c.key), "");
      }
      EXPECT_TRUE(store.hasKey(c.key)) << "the key exists, whatever its value";
      ASSERT_EQ(Log::lines().size(), 1u);
      EXPECT_EQ(Log::count(Log::Level::Warning, std::string("'") + c.key + "'"), 1);
      EXPECT_EQ(Log::count(Log::Level::Warning, "'" + file + "'"), 1);

      const std::string odd = c.key;
      // The odd key is skipped here, as it no longer holds the value written at the start.
      if (odd != "Stage") {
        EXPECT_EQ(store.getInt("Stage"), 12);
      }
      if (odd != "Apple") {
        EXPECT_EQ(store.getInt("Apple"), 340);
      }
      if (odd != "currentKnife") {
        EXPECT_EQ(store.getString("currentKnife"), "Knife_5");
      }
      // This key holds 0, which getInt also gives for a missing key, so only hasKey can show that
      // it is still there.
      EXPECT_TRUE(store.hasKey("Knife_8Lock"));

      if (c.readAs == ReadAs::Integer)
        store.setInt(c.key, 7);
      else
        store.setString(c.key, "Knife_7");
    }

    // A file moved aside would have "damaged" in its name, so no such name means the store kept
    // using this one.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
    Log::clearLines();
    OpenedPreferenceStore reopened = PreferenceStore::open(folder.path());
    ASSERT_TRUE(reopened.store) << reopened.error;
    if (c.readAs == ReadAs::Integer)
      EXPECT_EQ(reopened.store->getInt(c.key), 7) << "the next write replaced the odd value";
    else
      EXPECT_EQ(reopened.store->getString(c.key), "Knife_7") << "the next write replaced the odd value";
    // With the log cleared before the reopen, no lines means the replaced value now reads like any
    // other.
    EXPECT_EQ(Log::lines().size(), 0u);
  }
}

}  // namespace
}  // namespace engine
