#pragma once
// The game's way to its preferences from anywhere: static calls that go to the store the
// application installed. Without one, reads give 0 and "" and writes are dropped with an error.
// Used from the main thread only.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore;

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
};

}  // namespace engine
