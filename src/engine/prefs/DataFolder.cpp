#include "engine/prefs/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

namespace engine {
namespace {

std::filesystem::path absoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return {};
  std::filesystem::path path(value);
  return path.is_absolute() ? path : std::filesystem::path();
}

ClaimedDataFolder refused(std::string error) { return {std::nullopt, std::move(error)}; }

std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

}  // namespace

std::filesystem::path defaultDataFolder(const std::string& name) {
  std::filesystem::path dataHome = absoluteFromEnvironment("XDG_DATA_HOME");
  if (dataHome.empty()) {
    std::filesystem::path home = absoluteFromEnvironment("HOME");
    if (home.empty()) return {};
    dataHome = home / ".local" / "share";
  }
  return dataHome / name;
}

ClaimedDataFolder DataFolder::claim(const std::filesystem::path& path, const std::string& owner) {
  if (path.empty())
    return refused("no data folder: neither XDG_DATA_HOME nor HOME names an absolute folder (pass --data-dir DIR)");

  std::error_code failure;
  std::filesystem::create_directories(path, failure);
  if (failure) return refused("cannot create data folder " + quoted(path) + ": " + failure.message());

  const std::filesystem::path lockFile = path / kLockFileName;
  const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0)
    return refused("cannot write in data folder " + quoted(path) + ": cannot create " + quoted(lockFile) + ": " +
                   std::strerror(errno));

  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int reason = errno;
    ::close(fd);
    if (reason == EWOULDBLOCK)
      return refused("another copy of " + owner + " is using the data folder " + quoted(path) +
                     "; close it, or pass --data-dir DIR to use another folder");
    return refused("cannot lock data folder " + quoted(path) + ": " + std::strerror(reason));
  }
  // A lock file left from before opens even in a folder that can no longer be written, but the
  // database needs to create its journal files beside it.
  if (::access(path.c_str(), W_OK) != 0) {
    const int reason = errno;
    ::close(fd);
    return refused("cannot write in data folder " + quoted(path) + ": " + std::strerror(reason));
  }
  return {DataFolder(path, fd), ""};
}

DataFolder::DataFolder(std::filesystem::path path, int lockFd) : path_(std::move(path)), lockFd_(lockFd) {}

DataFolder::DataFolder(DataFolder&& other) noexcept
    : path_(std::move(other.path_)), lockFd_(std::exchange(other.lockFd_, -1)) {}

DataFolder::~DataFolder() {
  if (lockFd_ >= 0) ::close(lockFd_);
}

}  // namespace engine
