#pragma once
// The folder that keeps the player's data between runs: where it is by default, and a claim on
// it that lasts the whole run, so that two copies of the game never write the same files.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// $XDG_DATA_HOME/<name>, or $HOME/.local/share/<name> when XDG_DATA_HOME is unset, empty or
// relative (relative values are ignored, as the XDG base directory rules ask). Empty when HOME
// does not name an absolute folder either.
std::filesystem::path defaultDataFolder(const std::string& name);

struct ClaimedDataFolder;

class DataFolder {
 public:
  static constexpr const char* kLockFileName = "prefs.lock";

  // Creates the folder if it is missing and locks it until the claim is dropped. Fails when the
  // folder cannot be created or written, or while another run holds it; the message then names
  // the owner, the game whose copies share the folder.
  static ClaimedDataFolder claim(const std::filesystem::path& path, const std::string& owner);

  DataFolder(DataFolder&& other) noexcept;
  DataFolder& operator=(DataFolder&&) = delete;
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  DataFolder(std::filesystem::path path, int lockFd);

  std::filesystem::path path_;
  int lockFd_;  // holds the flock; closing it releases the folder
};

struct ClaimedDataFolder {
  std::optional<DataFolder> folder;
  std::string error;  // one line naming the folder and the reason, when the claim failed
};

}  // namespace engine
