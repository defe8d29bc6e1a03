#include <system_error>
#include <utility>

#include "engine/core/Quoted.h"
#include "engine/platform/XdgFolders.h"
#include "engine/platform/web/Page.h"
#include "engine/prefs/DataFolder.h"

// In the browser the data folder lives in IndexedDB (page.js loads it before the program starts)
// and the claim on it is the page's lock, which one tab of the site holds at a time.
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
  if (path.empty()) return refused("no data folder");
  if (web::openElsewhere())
    return refused("another copy of " + owner + " is open in another tab or window of this browser; close it, then " +
                   "reload this page");
  std::error_code failure;
  std::filesystem::create_directories(path, failure);
  if (failure) return refused("cannot create data folder " + quoted(path, '\'') + ": " + failure.message());
  return {DataFolder(path, -1), ""};
}

DataFolder::DataFolder(std::filesystem::path path, int lockFd) : path_(std::move(path)), lockFd_(lockFd) {}

DataFolder::DataFolder(DataFolder&& other) noexcept
    : path_(std::move(other.path_)), lockFd_(std::exchange(other.lockFd_, -1)) {}

DataFolder::~DataFolder() = default;

}  // namespace engine
