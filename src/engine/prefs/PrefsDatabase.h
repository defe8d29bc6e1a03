#pragma once
// The SQLite file that keeps the preferences between runs: checked and read whole when it is
// opened, then written in transactions of one or more rows.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/PrefValue.h"
#include "engine/prefs/SqliteHandles.h"

namespace engine {

struct OpenedPrefsDatabase;

class PrefsDatabase {
 public:
  // Opens or creates the file in WAL mode, checks that it can be written, its integrity and the
  // shape of its table, and reads every value. The file is held for this connection alone until
  // it closes: no other may read or write it meanwhile.
  static OpenedPrefsDatabase open(const std::filesystem::path& file);

  // A transaction: begin(), save() for each row, then commit(). Each returns why it failed, or
  // "" once done; after a failure, rollback() leaves the file as it was before begin().
  std::string begin();
  std::string save(std::string_view key, const PrefValue& value);
  std::string commit();
  void rollback();

 private:
  PrefsDatabase(SqliteConnection connection, SqliteStatement begin, SqliteStatement upsert, SqliteStatement commit);
  std::string step(sqlite3_stmt* statement);

  SqliteConnection connection_;
  // After the connection: finalized before it closes.
  SqliteStatement begin_;
  SqliteStatement upsert_;
  SqliteStatement commit_;
};

struct OpenedPrefsDatabase {
  std::optional<PrefsDatabase> database;
  PrefTable values;  // everything stored, when it opened
  // Keys whose values this store would never write, with what they hold; they read as missing.
  std::vector<std::pair<std::string, std::string>> oddValues;
  bool damaged = false;  // the file is no sound preferences database: move it aside, start afresh
  std::string error;     // the reason it did not open, without the path
};

}  // namespace engine
