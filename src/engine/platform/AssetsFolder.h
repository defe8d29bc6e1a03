#pragma once
// Where a game's assets are on the desktop. An installed game keeps them in
// <prefix>/share/<folder> and its program in <prefix>/bin or <prefix>/games, so the folder is
// found from the program's own place and the installation can move as a whole. A build tree
// keeps a link named "assets" beside the program instead. An environment variable named by the
// game overrides both (the tests use it). A folder counts only when it holds every entry the
// game requires, so a half-copied installation is reported rather than half drawn.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct AssetsLookup {
  std::string shareFolder;          // <prefix>/share/<shareFolder>
  std::string overrideVariable;     // names the folder to use instead, when set and not empty
  std::vector<std::string> required;  // files and folders, relative to the assets folder
};

struct FoundAssets {
  std::filesystem::path folder;  // empty when no complete folder was found
  std::string error;             // then one line naming every place looked at and what it lacks
};

FoundAssets findAssets(const AssetsLookup& lookup, const std::filesystem::path& programFolder);
// The folder of the running program (its symbolic links resolved); empty when it cannot be told.
std::filesystem::path programFolder();

}  // namespace engine
