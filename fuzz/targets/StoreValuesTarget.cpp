#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "FuzzChecks.h"
#include "FuzzTargets.h"
#include "engine/prefs/PrefsDatabase.h"

namespace fuzzing {
namespace {

// A folder of this process's own for the file under test.
const std::filesystem::path& folder() {
  static const std::filesystem::path made = [] {
    std::error_code ignored;
    std::filesystem::path base = std::filesystem::temp_directory_path(ignored);
    if (base.empty()) base = "/tmp";
    std::filesystem::path own = base / ("tarvelo-fuzz-store-" + std::to_string(getpid()));
    std::filesystem::create_directories(own, ignored);
    return own;
  }();
  return made;
}

void removeFiles(const std::filesystem::path& file) {
  std::error_code ignored;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"})
    std::filesystem::remove(std::filesystem::path(file.string() + suffix), ignored);
}

}  // namespace

// The store's reading path as a run takes it: the file as found on disk, opened, checked and read.
int storeValues(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = folder() / "prefs.sqlite3";
  removeFiles(file);
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  {
    engine::Log::clearLines();
    const engine::OpenedPrefsDatabase opened = engine::PrefsDatabase::open(file);
    require(opened.database.has_value() == opened.error.empty(), "a store opened with an error, or failed without one");
    require(!opened.damaged || !opened.database, "a damaged file was opened as a store");
    if (!opened.database) require(opened.values.empty(), "a store that did not open gave values");
    // A value the store would never write is kept as such, never as a number or a text.
    for (const auto& [key, held] : opened.oddValues) {
      const auto found = opened.values.find(key);
      require(found != opened.values.end() && std::holds_alternative<engine::OddValue>(found->second),
              "a value the store would never write was read as a number or a text");
    }
    requirePrintableLog();
  }
  removeFiles(file);
  return 0;
}

}  // namespace fuzzing
