// A key read from the file reaches the log only as printable text: a key that holds a line break
// or a terminal escape cannot forge a line of its own.
#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "support/SqliteFile.h"

namespace engine {

TEST(PrintableKey, AnOddValuesWarningShowsItsKeyEscaped) {
  prefs_test::TempFolder folder;
  const std::string forged = "Apple\nError: forged\x1b[2K";
  {
    OpenedPreferenceStore opened = PreferenceStore::open(folder.path());
    ASSERT_TRUE(opened.store) << opened.error;
    opened.store->setInt(forged, 1);
  }
  const std::string file = (folder / PreferenceStore::kFileName).string();
  ASSERT_EQ(testing_support::runSql(file, "UPDATE prefs SET value = 1.5"), "");
  Log::clearLines();
  OpenedPreferenceStore opened = PreferenceStore::open(folder.path());
  ASSERT_TRUE(opened.store) << opened.error;
  EXPECT_EQ(opened.store->getInt(forged), 0);
  ASSERT_EQ(Log::lines().size(), 1u);
  const std::string& line = Log::lines()[0].text;
  EXPECT_NE(line.find("'Apple\\x0AError: forged\\x1B[2K'"), std::string::npos) << line;
  for (char c : line) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << line;
}

}  // namespace engine
