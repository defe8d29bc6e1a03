#pragma once
// The SQLite file that keeps the preferences between runs: checked and read whole when it is
// opened, then written one committed row at a time.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PrefValue.h"
#include "engine/prefs/SqliteHandles.h"

namespace engine {

struct OpenedPrefsDatabase;

class PrefsDatabase {
 public:
  // Opens or creates the file in WAL mode, checks its integrity and the shape of its table, and
  // reads every value.
  static OpenedPrefsDatabase open(const std::filesystem::path& file);

  // Commits one value before returning. Returns why it could not, or "" once it is saved.
  std::string save(std::string_view key, const PrefValue& value);

 private:
  PrefsDatabase(SqliteConnection connection, SqliteStatement upsert);

  SqliteConnection connection_;
  SqliteStatement upsert_;  // after the connection: finalized before it closes
};

struct OpenedPrefsDatabase {
  std::optional<PrefsDatabase> database;
  PrefTable values;      // everything stored, when it opened
  bool damaged = false;  // the file is no sound preferences database: move it aside, start afresh
  std::string error;     // the reason it did not open, without the path
};

}  // namespace engine
