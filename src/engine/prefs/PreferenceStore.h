#pragma once
// The player's preferences: integers and strings by case-sensitive key, read from memory, each
// write committed to prefs.sqlite3 in the data folder before the call returns. A store holds
// the folder's lock for its whole life, so one folder serves one copy of the game at a time.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/DataFolder.h"
#include "engine/prefs/PrefValue.h"
#include "engine/prefs/PrefsDatabase.h"

namespace engine {

struct OpenedPreferenceStore;

class PreferenceStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";

  // Claims the folder (creating it when missing) and loads every value. A file that is not a
  // sound preferences database is moved aside with a warning, and the store opens empty.
  static OpenedPreferenceStore open(const std::filesystem::path& folder);

  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;
  // Uninstalls itself from Prefs if it is the installed store.
  ~PreferenceStore();

  // Whether the key holds a value of either type.
  bool hasKey(std::string_view key) const;
  // 0 when the key is missing or holds a string.
  std::int32_t getInt(std::string_view key) const;
  // "" when the key is missing or holds an integer.
  std::string getString(std::string_view key) const;
  // Create or overwrite the key, whatever type it held. A value that cannot be saved is logged
  // as an error and still kept in memory for the rest of the run.
  void setInt(std::string_view key, std::int32_t value);
  void setString(std::string_view key, std::string_view value);

 private:
  PreferenceStore(DataFolder folder, PrefsDatabase database, PrefTable values);
  void set(std::string_view key, PrefValue value);

  DataFolder folder_;           // first: the lock is released only after the database has closed
  std::filesystem::path file_;  // named in the error when a write fails
  PrefsDatabase database_;
  PrefTable values_;
};

struct OpenedPreferenceStore {
  std::unique_ptr<PreferenceStore> store;  // null when it could not be opened
  std::string error;                       // one line naming the path and the reason, when null
};

}  // namespace engine
