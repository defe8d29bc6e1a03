/*
 * Claims a data folder for one running copy by holding a lock on a file inside it. claim creates
 * the folder, opens the lock file, takes the lock and checks that the folder can be written; a
 * failure at any step gives an error line and no folder. The DataFolder handed back owns the
 * descriptor, so the claim lasts as long as that object.
 */
#include "engine/prefs/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/core/Quoted.h"
#include "engine/platform/XdgFolders.h"

namespace engine {
namespace {

ClaimedDataFolder refused(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

std::filesystem::path defaultDataFolder(const std::string& name) {
  const std::filesystem::path dataHome = Platform::xdgDataHome();
  if (dataHome.empty()) return {};
  return dataHome / name;
}

ClaimedDataFolder DataFolder::claim(const std::filesystem::path& path, const std::string& owner) {
  if (path.empty())
    return refused("no data folder: neither XDG_DATA_HOME nor HOME names an absolute folder (pass --data-dir DIR)");

  std::error_code failure;
  std::filesystem::create_directories(path, failure);
  if (failure) return refused("cannot create data folder " + quoted(path, '\'') + ": " + failure.message());

  const std::filesystem::path lockFile = path / kLockFileName;
  // A lock file that already exists is simply opened, since the lock and not the file marks the
  // folder as taken. O_CLOEXEC keeps the descriptor from programs started with exec, which could
  // otherwise hold the lock after this one ends.
  const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0)
    return refused("cannot write in data folder " + quoted(path, '\'') + ": cannot create " + quoted(lockFile, '\'') + ": " +
                   std::strerror(errno));

  // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting for it.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first because close may change errno.
    const int reason = errno;
    ::close(fd);
    if (reason == EWOULDBLOCK)
      return refused("another copy of " + owner + " is using the data folder " + quoted(path, '\'') +
                     "; close it, or pass --data-dir DIR to use another folder");
    return refused("cannot lock data folder " + quoted(path, '\'') + ": " + std::strerror(reason));
  }
  // A lock file left from before opens even in a folder that can no longer be written, but the
  // database needs to create its journal files beside it.
  if (::access(path.c_str(), W_OK) != 0) {
    const int reason = errno;
    ::close(fd);
    return refused("cannot write in data folder " + quoted(path, '\'') + ": " + std::strerror(reason));
  }
  return {DataFolder(path, fd), ""};
}

DataFolder::DataFolder(std::filesystem::path path, int lockFd) : path_(std::move(path)), lockFd_(lockFd) {}

// The source is left with -1, so destroying it does not close the descriptor and drop the lock the
// new object now holds.
DataFolder::DataFolder(DataFolder&& other) noexcept
    : path_(std::move(other.path_)), lockFd_(std::exchange(other.lockFd_, -1)) {}

DataFolder::~DataFolder() {
  // Closing the descriptor releases the lock; the lock file itself stays in the folder.
  if (lockFd_ >= 0) ::close(lockFd_);
}

}  // namespace engine
