#pragma once
// The game's content files, read from the assets folder when a run starts: the stage table, the
// phrases of every language, the knife catalogue, the loading tips,
// the mission captions and the particle and animation presets. They are not settings:
// nothing of a player's own files reaches them.
#include <filesystem>
#include <string>

namespace tarvelo {

// Reads every file; returns the first fault as one line naming the file, the entry and the
// problem, or empty.
std::string readGameContent(const std::filesystem::path& assets);
// readGameContent(), except that a folder read without fault is not read again in the process.
std::string loadGameContent(const std::filesystem::path& assets);

}  // namespace tarvelo
