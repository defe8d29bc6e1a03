#pragma once
// The player's preferences: integers and strings by case-sensitive key, read from memory and
// committed to prefs.sqlite3 in the data folder before a write returns. Writes made inside a
// batch are committed together when the batch ends, all or none of them. A write that cannot be
// saved stays in memory and is tried again until it lands. A store holds the folder's lock for
// its whole life, so one folder serves one copy of the game at a time.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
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
  // While saves fail, how long the store waits before it tries again on its own.
  static constexpr std::chrono::seconds kRetryInterval{5};

  // Claims the folder (creating it when missing) and loads every value. Fails when the file
  // cannot be written. A file that is not a sound preferences database is moved aside with a
  // warning, and the store opens empty; a single odd value is only warned about.
  // `owner` names the game in the message given while another copy of it holds the folder.
  static OpenedPreferenceStore open(const std::filesystem::path& folder, const std::string& owner = "the game");

  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;
  // Tries once more to save what has not been saved, and names what is lost if that fails too.
  // Uninstalls itself from Prefs if it is the installed store.
  ~PreferenceStore();

  // Whether the key holds a value, of whatever kind.
  bool hasKey(std::string_view key) const;
  // 0 when the key is missing; 0 with a warning (once per key) when it holds something else.
  std::int32_t getInt(std::string_view key) const;
  // "" when the key is missing; "" with a warning (once per key) when it holds something else.
  std::string getString(std::string_view key) const;
  // Create or overwrite the key, whatever it held.
  void setInt(std::string_view key, std::int32_t value);
  void setString(std::string_view key, std::string_view value);

  // Writes made while a batch lives are committed in one transaction when the last one ends.
  class Batch {
   public:
    explicit Batch(PreferenceStore& store);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    PreferenceStore& store_;
  };

  // Called every frame: while saves fail, tries again once kRetryInterval has passed since the
  // last try.
  void poll(std::chrono::steady_clock::time_point now);
  // True from a failed save until every held value has been saved, and for the whole life of a
  // store whose file is known not to outlive the run.
  bool savingFails() const { return failing_ || notKept_; }

  // Where the folder's files do not outlive the run by themselves (a browser's file system that
  // has to be copied out after each change): called after every commit.
  void setAfterCommit(std::function<void()> afterCommit) { afterCommit_ = std::move(afterCommit); }
  // The file will not outlive the run (a browser that refuses its storage): the store goes on in
  // memory, and savingFails() says so from now on.
  void reportNotKept(const std::string& why);

 private:
  friend class PreferenceStoreProbe;  // tests only: a hook before each row is written, the values

  PreferenceStore(DataFolder folder, PrefsDatabase database, PrefTable values);
  void set(std::string_view key, PrefValue value);
  void warnOnce(std::string_view key, const std::string& holds) const;
  // Commits every unsaved key in one transaction; false when it could not.
  bool saveUnsaved();
  std::string unsavedKeys() const;

  DataFolder folder_;           // first: the lock is released only after the database has closed
  std::filesystem::path file_;  // named in the messages about saving
  PrefsDatabase database_;
  PrefTable values_;
  std::set<std::string, std::less<>> unsaved_;  // keys whose value in memory is not on disk yet
  int batchDepth_ = 0;
  bool failing_ = false;
  std::string failure_;  // why the last save failed
  std::chrono::steady_clock::time_point lastTry_{};
  mutable std::set<std::string, std::less<>> warned_;  // keys whose odd value has been named
  std::function<void(std::string_view key)> beforeRowWrite_;
  std::function<void()> afterCommit_;
  bool notKept_ = false;
};

struct OpenedPreferenceStore {
  std::unique_ptr<PreferenceStore> store;  // null when it could not be opened
  std::string error;                       // one line naming the path and the reason, when null
};

}  // namespace engine
