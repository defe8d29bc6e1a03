#pragma once
// Moving a damaged database file aside, with its -wal and -shm companions, under a name that
// never replaces an earlier one, so the player's data can still be rescued by hand.
#include <chrono>
#include <filesystem>
#include <string>

namespace engine {

struct MovedAside {
  std::filesystem::path to;  // where the file went, when it was moved
  std::string error;         // one line naming the paths and the reason, when it could not be
};

// Renames `file` to `<file>.damaged-<UTC time>` (e.g. prefs.sqlite3.damaged-20261222T215600Z),
// adding -2, -3, ... when that name is taken, and moves its -wal and -shm files alongside.
MovedAside moveDamagedAside(const std::filesystem::path& file, std::chrono::system_clock::time_point now);

}  // namespace engine
