/*
 * Looks a folder up in the environment on each call, with an empty path standing for no usable
 * value.
 */
#include "engine/platform/XdgFolders.h"

#include <cstdlib>

namespace engine::Platform {
namespace {

std::filesystem::path absoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return {};
  std::filesystem::path path(value);
  // A value such as "data" is dropped here, and HOME goes through the same check, so the result is
  // absolute or empty.
  return path.is_absolute() ? path : std::filesystem::path();
}

}  // namespace

std::filesystem::path xdgFolder(const char* variable, std::string_view underHome) {
  std::filesystem::path folder = absoluteFromEnvironment(variable);
  if (!folder.empty()) return folder;
  const std::filesystem::path home = absoluteFromEnvironment("HOME");
  if (home.empty()) return {};
  return home / underHome;
}

}  // namespace engine::Platform
