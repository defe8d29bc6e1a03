#include "engine/prefs/PreferenceStore.h"

#include <chrono>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/DamagedFile.h"
#include "engine/prefs/Prefs.h"

namespace engine {
namespace {

std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

OpenedPreferenceStore notOpened(std::string error) { return {nullptr, std::move(error)}; }

}  // namespace

OpenedPreferenceStore PreferenceStore::open(const std::filesystem::path& folder) {
  ClaimedDataFolder claimed = DataFolder::claim(folder);
  if (!claimed.folder) return notOpened(std::move(claimed.error));

  const std::filesystem::path file = folder / kFileName;
  OpenedPrefsDatabase opened = PrefsDatabase::open(file);
  if (opened.damaged) {
    // The failed open has already closed the file, so it can be renamed.
    MovedAside moved = moveDamagedAside(file, std::chrono::system_clock::now());
    if (!moved.error.empty())
      return notOpened("preferences file " + quoted(file) + " is damaged (" + opened.error + ") and " + moved.error);
    Log::warning("preferences file " + quoted(file) + " is damaged (" + opened.error + "); moved it to " +
                 quoted(moved.to) + " and started with empty preferences");
    opened = PrefsDatabase::open(file);
  }
  if (!opened.database) return notOpened("cannot open preferences file " + quoted(file) + ": " + opened.error);

  return {std::unique_ptr<PreferenceStore>(
              new PreferenceStore(std::move(*claimed.folder), std::move(*opened.database), std::move(opened.values))),
          ""};
}

PreferenceStore::PreferenceStore(DataFolder folder, PrefsDatabase database, PrefTable values)
    : folder_(std::move(folder)),
      file_(folder_.path() / kFileName),
      database_(std::move(database)),
      values_(std::move(values)) {}

PreferenceStore::~PreferenceStore() {
  if (Prefs::installed() == this) Prefs::uninstall();
}

bool PreferenceStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::int32_t PreferenceStore::getInt(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return 0;
  const auto* number = std::get_if<std::int32_t>(&found->second);
  return number != nullptr ? *number : 0;
}

std::string PreferenceStore::getString(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return "";
  const auto* text = std::get_if<std::string>(&found->second);
  return text != nullptr ? *text : "";
}

void PreferenceStore::setInt(std::string_view key, std::int32_t value) { set(key, value); }

void PreferenceStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void PreferenceStore::set(std::string_view key, PrefValue value) {
  auto found = values_.find(key);
  if (found != values_.end())
    found->second = std::move(value);
  else
    found = values_.emplace(std::string(key), std::move(value)).first;

  const std::string failure = database_.save(key, found->second);
  if (!failure.empty())
    Log::error("cannot save preference '" + std::string(key) + "' to " + quoted(file_) + ": " + failure +
               "; the game keeps the new value until it quits");
}

}  // namespace engine
