#pragma once
// One of the game's content files (the stage table, the phrases, the knife catalogue...), read
// from the assets folder once at start. The readers below check each value as they take it and
// keep the first fault, as one line naming the file, the entry and the problem; a table whose
// file has a fault is not taken, and the game does not start.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

class ContentFile {
 public:
  // Reads and parses `relative` (for example "languages/fr.json") in `assets`.
  ContentFile(const std::filesystem::path& assets, const std::string& relative);

  bool ok() const { return fault_.empty(); }
  // "<file>: <entry>: <problem>", or empty while the file has no fault.
  const std::string& fault() const { return fault_; }
  // The document (null when the file could not be read as JSON).
  const nlohmann::json& root() const { return root_; }

  // Records a fault of `entry`; only the first one is kept.
  void fail(const std::string& entry, const std::string& problem);

  // The member `key` of `object` (which `entry` names), of the kind asked for; null after
  // recording a fault when it is missing or of another kind.
  const nlohmann::json* member(const nlohmann::json& object, const std::string& entry, const std::string& key,
                               nlohmann::json::value_t kind);
  // An integer from `low` to `high`, or none after recording a fault.
  std::optional<int> integer(const nlohmann::json& value, const std::string& entry, int low, int high);
  // A number from `low` to `high` (a whole number counts), or none after recording a fault.
  std::optional<float> number(const nlohmann::json& value, const std::string& entry, float low, float high);
  // A text that is not empty, or none after recording a fault.
  std::optional<std::string> text(const nlohmann::json& value, const std::string& entry);

 private:
  std::string file_;
  std::string fault_;
  nlohmann::json root_;
};
