#pragma once
// The game's way to its preferences from anywhere: static calls that go to the store the
// application installed. Without one, reads give 0 and "" and writes are dropped with an error.
// Used from the main thread only.
//
// A change of several keys that belong together goes in a batch, so that it reaches the file
// all at once or not at all:
//   { Prefs::Batch purchase; Prefs::setInt(itemKey, 0); Prefs::setInt(balanceKey, balance); }
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

class Prefs {
 public:
  Prefs() = delete;

  // The store stays owned by the caller, who keeps it alive while it is installed.
  static void install(PreferenceStore* store);
  static void uninstall();
  static PreferenceStore* installed();

  static bool hasKey(std::string_view key);
  static std::int32_t getInt(std::string_view key);
  static std::string getString(std::string_view key);
  static void setInt(std::string_view key, std::int32_t value);
  static void setString(std::string_view key, std::string_view value);
  // While saves of the installed store fail (a full disk, say): the game shows that progress
  // is not being saved.
  static bool savingFails();

  // Moves on with every write to any store and with every install, and is never 0: reads made
  // under the same count give the same values, so a reader polling every frame may keep what it
  // read until the count moves.
  static std::uint64_t changeCount();

  // The writes made through Prefs while it lives are committed together when it ends.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    std::optional<PreferenceStore::Batch> batch_;  // empty without an installed store
  };

 private:
  friend class PreferenceStore;
  static void changed();
};

}  // namespace engine
