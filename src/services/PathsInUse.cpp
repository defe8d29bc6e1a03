/*
 * Builds the list of paths as one text, working each out from the options, the game's description
 * and the environment. A path that cannot be found has its line filled with the reason instead, so
 * the layout stays the same. Nothing is printed here; the caller gets the string.
 */
#include "services/PathsInUse.h"

#include <cstdlib>
#include <filesystem>

#include "engine/prefs/DataFolder.h"
#include "services/Settings.h"

namespace fs = std::filesystem;

namespace {

std::string shown(const fs::path& path) {
  const char* home = std::getenv("HOME");
  const std::string text = path.string();
  if (home && *home == '/') {
    const std::string prefix = fs::path(home).lexically_normal().string();
    // The slash after the prefix matters: with HOME as /home/me, /home/me/x becomes ~/x but
    // /home/me2/x stays whole. HOME itself is not shortened, as the text must be longer than the
    // prefix.
    if (text.size() > prefix.size() && text.compare(0, prefix.size(), prefix) == 0 && text[prefix.size()] == '/')
      return "~" + text.substr(prefix.size());
  }
  return text;
}

}  // namespace

std::string pathsInUse(const engine::Options& options, const engine::Game& game) {
  const engine::FoundAssets assets = engine::findAssets(game.assets, engine::programFolder());
  // A folder given in the options replaces the default one entirely.
  const fs::path data = options.dataDir ? fs::path(*options.dataDir) : engine::defaultDataFolder(game.dataFolder);
  const std::optional<fs::path> userFile = userSettingsFile();
  std::string text = "\nPaths in use:\n";
  text += "  assets    " + (assets.folder.empty() ? assets.error : shown(assets.folder)) + "\n";
  text += "  progress  " + (data.empty() ? std::string("none: set HOME, or use --data-dir DIR") : shown(data)) + "\n";
  text += "  settings  " + (userFile ? shown(*userFile) : std::string("none: HOME names no folder")) + "\n";
  // Listed after the player's file because it is laid over it and wins where both set a member.
  if (options.settingsFile) text += "            then " + shown(*options.settingsFile) + " (--settings)\n";
  const fs::path cache = engine::Application::cacheFolder(game);
  text += "  cache     " + (cache.empty() ? std::string("none: HOME names no folder") : shown(cache)) + "\n";
  text += "The assets are read from ../share/" + game.assets.shareFolder +
          " beside the program, or from the folder that " + game.assets.overrideVariable + " names.\n";
  return text;
}
