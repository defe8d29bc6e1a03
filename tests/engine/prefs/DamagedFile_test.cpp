// A preferences file that cannot be trusted is moved aside untouched, named in a warning, and
// the game starts with empty preferences instead of failing.
#include "engine/prefs/DamagedFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {
namespace {

using prefs_test::readFile;
using prefs_test::TempFolder;
using prefs_test::writeFile;

// Each damage case writes a broken or foreign prefs.sqlite3 into a fresh folder, and one test
// opens a store on each in turn, then checks the moved copy, the warnings and the new empty file.
// Real store bytes from storeFileBytes are the raw material for the cut and scribbled cases, while
// runSql builds sound databases with the wrong tables. The last two tests cover the companion
// files and the choice of a free name, the latter by calling moveDamagedAside directly with a
// fixed time.
void runSql(const std::filesystem::path& file, const char* sql) {
  sqlite3* connection = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(connection);
}

// A real store's file, big enough to span several pages.
std::string storeFileBytes(const std::filesystem::path& folder) {
  {
    // The inner block closes the store before the file is read, so no open connection is still
    // working on it.
    OpenedPreferenceStore opened = PreferenceStore::open(folder);
    EXPECT_TRUE(opened.store) << opened.error;
    // 300 values of 200 bytes make 60,000 bytes, more than fourteen pages of 4096, so the cuts and
    // scribbles below land in real data.
    for (int i = 0; i < 300; ++i) opened.store->setString("Key" + std::to_string(i), std::string(200, 'v'));
  }
  return readFile(folder / PreferenceStore::kFileName);
}

// The damaged files moved aside, without their -wal and -shm companions.
std::vector<std::filesystem::path> damagedFiles(const std::filesystem::path& folder) {
  // regex_match must cover the whole name, so a numbered name such as one ending in Z-2 is left
  // out as well.
  const std::regex name(R"(prefs\.sqlite3\.damaged-\d{8}T\d{6}Z)");
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry.path());
  return found;
}

// One way to spoil the file; the name labels the case in a failure.
struct DamageCase {
  const char* name;
  // Leaves a damaged prefs.sqlite3 in the folder it is given.
  std::function<void(const std::filesystem::path& file)> damage;
};

// The cases run from bytes that are no database, through broken pages, to sound databases whose
// tables are not the store's. The last two open without any SQLite error, so only a look at the
// tables can tell them apart.
const DamageCase kDamageCases[] = {
    {"garbage bytes",
     [](const std::filesystem::path& file) {
       std::string text;
       while (text.size() < 8192) text += "these are not the preferences you are looking for\n";
       writeFile(file, text);
     }},
    {"a file cut short",
     [](const std::filesystem::path& file) {
       TempFolder source;
       // With pages of 4096 bytes, 10000 is two whole pages and 1808 bytes of the third, so the
       // cut falls inside a page.
       writeFile(file, storeFileBytes(source.path()).substr(0, 10000));
     }},
    {"a bare header",
     [](const std::filesystem::path& file) {
       TempFolder source;
       // An SQLite header is 100 bytes long, so this keeps the header and nothing after it.
       writeFile(file, storeFileBytes(source.path()).substr(0, 100));
     }},
    {"scribbled pages",
     [](const std::filesystem::path& file) {
       TempFolder source;
       std::string bytes = storeFileBytes(source.path());
       // Starts at byte 4112, 16 bytes into the second page, and spoils 64 bytes there and in each
       // later page. The first page, with the header, stays intact, and so does the file's length,
       // so the damage shows only once the later pages are read.
       for (std::size_t at = 4096 + 16; at < bytes.size(); at += 4096) bytes.replace(at, 64, std::string(64, '\x5a'));
       writeFile(file, bytes);
     }},
    {"a prefs table with other columns",
     [](const std::filesystem::path& file) {
       runSql(file, "CREATE TABLE prefs (name TEXT, amount INTEGER); INSERT INTO prefs VALUES ('Apple', 3)");
     }},
    {"another program's tables",
     [](const std::filesystem::path& file) { runSql(file, "CREATE TABLE scores (player TEXT, points INTEGER)"); }},
};

TEST(DamagedPreferences, AreMovedAsideUntouchedAndStoreOpensEmpty) {
  for (const DamageCase& c : kDamageCases) {
    SCOPED_TRACE(c.name);
    // The log is shared by the whole process, so it is emptied to count only this case's warnings.
    Log::clearLines();
    TempFolder folder;
    const std::filesystem::path file = folder / PreferenceStore::kFileName;
    c.damage(file);
    // Taken before the open, as the store is about to move this file and put a new one in its
    // place.
    const std::string damagedBytes = readFile(file);

    {
      OpenedPreferenceStore opened = PreferenceStore::open(folder.path());
      ASSERT_TRUE(opened.store) << opened.error;
      EXPECT_FALSE(opened.store->hasKey("Apple"));
      EXPECT_FALSE(opened.store->hasKey("Key1"));
      opened.store->setInt("Apple", 9);
    }

    const std::vector<std::filesystem::path> moved = damagedFiles(folder.path());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(readFile(moved[0]), damagedBytes) << "the damaged file must be kept as it was";
    // The quotes make each search match a whole path. The moved file's name begins with the
    // original path, so without the closing quote the first search would match the second name
    // too.
    EXPECT_EQ(Log::count(Log::Level::Warning, "'" + file.string() + "'"), 1);
    EXPECT_EQ(Log::count(Log::Level::Warning, "'" + moved[0].string() + "'"), 1);
    for (const Log::Line& line : Log::lines()) EXPECT_EQ(line.text.find('\n'), std::string::npos) << line.text;

    // The fresh file is sound: it keeps what was written and raises no warning of its own.
    Log::clearLines();
    OpenedPreferenceStore reopened = PreferenceStore::open(folder.path());
    ASSERT_TRUE(reopened.store) << reopened.error;
    EXPECT_EQ(reopened.store->getInt("Apple"), 9);
    EXPECT_EQ(Log::lines().size(), 0u);
  }
}

TEST(DamagedPreferences, TakeTheirWriteAheadLogAlong) {
  Log::clearLines();
  TempFolder folder;
  const std::filesystem::path file = folder / PreferenceStore::kFileName;
  writeFile(file, "not a database");
  // SQLite looks for a database's log under this very name, so one left behind would sit beside
  // the fresh file as if it were its own.
  writeFile(folder / "prefs.sqlite3-wal", "the damaged file's unfinished writes");
  writeFile(folder / "prefs.sqlite3-shm", "its index");

  OpenedPreferenceStore opened = PreferenceStore::open(folder.path());
  ASSERT_TRUE(opened.store) << opened.error;

  const std::vector<std::filesystem::path> moved = damagedFiles(folder.path());
  ASSERT_EQ(moved.size(), 1u);
  const std::filesystem::path& base = moved[0];
  EXPECT_EQ(readFile(base.string() + "-wal"), "the damaged file's unfinished writes");
  EXPECT_TRUE(std::filesystem::exists(base.string() + "-shm"));
  // The open store may have a log of its own under this name, so the test compares contents and
  // does not ask for the file to be absent.
  EXPECT_NE(readFile(folder / "prefs.sqlite3-wal"), "the damaged file's unfinished writes");
}

TEST(MoveDamagedAside, NamesTheFileByUtcTimeAndNeverReplacesAnEarlierOne) {
  TempFolder folder;
  const std::filesystem::path file = folder / "prefs.sqlite3";
  // 2026-12-22 21:56:00 UTC
  const auto when = std::chrono::system_clock::time_point(std::chrono::seconds(1797976560));
  // All three moves are given the same second, which forces the names to clash; the first gets the
  // plain name and later ones a number starting at 2.
  const std::string base = (folder / "prefs.sqlite3.damaged-20261222T215600Z").string();

  writeFile(file, "first");
  MovedAside first = moveDamagedAside(file, when);
  EXPECT_EQ(first.error, "");
  EXPECT_EQ(first.to, base);

  writeFile(file, "second");
  writeFile(folder / "prefs.sqlite3-wal", "second's log");
  MovedAside second = moveDamagedAside(file, when);
  EXPECT_EQ(second.error, "");
  EXPECT_EQ(second.to, base + "-2");

  // A name whose companion alone is taken is skipped too, so the three files stay together.
  writeFile(base + "-3-shm", "left over");
  writeFile(file, "third");
  // The plain name and -2 are taken by files and -3 by its -shm alone, so the first free number is
  // 4.
  MovedAside third = moveDamagedAside(file, when);
  EXPECT_EQ(third.to, base + "-4");

  EXPECT_EQ(readFile(base), "first");
  EXPECT_EQ(readFile(base + "-2"), "second");
  EXPECT_EQ(readFile(base + "-2-wal"), "second's log");
  EXPECT_EQ(readFile(base + "-4"), "third");
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(std::filesystem::exists(folder / "prefs.sqlite3-wal"));
}

}  // namespace
}  // namespace engine
