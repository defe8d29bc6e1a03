/*
 * Moves a damaged file and its companions out of the way by renaming them to a free name built
 * from the UTC time. moveDamagedAside settles the name first, then moves the main file, then the
 * companions, and stops at the first failure.
 */
#include "engine/prefs/DamagedFile.h"

#include <array>
#include <ctime>
#include <system_error>

namespace engine {
namespace {

// SQLite keeps a database's unfinished writes beside it; they belong to the damaged file and
// would be replayed into the fresh one if left behind.
constexpr std::array<const char*, 2> kCompanionSuffixes = {"-wal", "-shm"};

std::filesystem::path withSuffix(const std::filesystem::path& path, const std::string& suffix) {
  return std::filesystem::path(path.string() + suffix);
}

bool present(const std::filesystem::path& path) {
  std::error_code ignored;
  // symlink_status does not follow links, so a link whose target is gone still counts as present
  // and its name is not reused.
  return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

std::string utcStamp(std::chrono::system_clock::time_point now) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// The first free name, counting the companions' names too, so the three stay together.
std::filesystem::path freeName(const std::filesystem::path& file, const std::string& stamp) {
  const std::filesystem::path base = withSuffix(file, ".damaged-" + stamp);
  for (int copy = 1;; ++copy) {
    // The first try has no number, so a second move within the same second gets the ending -2.
    const std::filesystem::path candidate = copy == 1 ? base : withSuffix(base, "-" + std::to_string(copy));
    bool taken = present(candidate);
    for (const char* suffix : kCompanionSuffixes) taken = taken || present(withSuffix(candidate, suffix));
    if (!taken) return candidate;
  }
}

std::string moveFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code failure;
  std::filesystem::rename(from, to, failure);
  if (!failure) return "";
  return "cannot move damaged '" + from.string() + "' to '" + to.string() + "': " + failure.message();
}

}  // namespace

MovedAside moveDamagedAside(const std::filesystem::path& file, std::chrono::system_clock::time_point now) {
  const std::filesystem::path to = freeName(file, utcStamp(now));
  // The main file goes first: if it cannot be moved, its companions are still beside it under
  // their old names.
  if (std::string error = moveFile(file, to); !error.empty()) return {"", error};
  for (const char* suffix : kCompanionSuffixes) {
    const std::filesystem::path companion = withSuffix(file, suffix);
    // A companion need not exist, and renaming a missing file would be reported as a failure.
    if (!present(companion)) continue;
    // The main file has already moved by now, so both the new path and the error are returned; an
    // empty path means that nothing was moved.
    if (std::string error = moveFile(companion, withSuffix(to, suffix)); !error.empty()) return {to, error};
  }
  return {to, ""};
}

}  // namespace engine
