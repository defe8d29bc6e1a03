/*
 * Keeps the game's version, its package identifier and the application's host in file-wide
 * variables that the functions here read and replace. The host is kept as a bare pointer, so it
 * must outlive its registration. Without one, `actsForReal` is false and `quit` only warns.
 */
#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformRecording.h"

namespace engine {
namespace {

std::string package;
std::string gameVersion;
const Platform::Host* currentHost = nullptr;

}  // namespace

bool Platform::isPackageName(std::string_view id) {
  int parts = 0;
  size_t begin = 0;
  // With `<=`, the place after a final dot still counts as a part: "com." yields an empty second
  // part and is refused, as is an empty id. "com.studio" ends with `begin` at 11, past its size of
  // 10.
  while (begin <= id.size()) {
    size_t end = std::min(id.find('.', begin), id.size());
    std::string_view part = id.substr(begin, end - begin);
    if (part.empty() || !std::isalpha(static_cast<unsigned char>(part[0]))) return false;
    for (char c : part)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    ++parts;
    begin = end + 1;
  }
  return parts >= 2;
}

const std::string& Platform::version() { return gameVersion; }

void Platform::setVersion(std::string version) { gameVersion = std::move(version); }

const std::string& Platform::packageId() { return package; }

bool Platform::setPackageId(std::string_view id) {
  if (!isPackageName(id)) {
    Log::error("\"" + printable(id) + "\" is not a package identifier such as com.studio.game");
    return false;
  }
  package = id;
  return true;
}

const Platform::Host* Platform::setHost(const Host* host) { return std::exchange(currentHost, host); }

bool PlatformRecording::actsForReal() { return currentHost && currentHost->actsForReal; }

void Platform::quit() {
  if (currentHost && currentHost->quit)
    currentHost->quit();
  else
    Log::warning("quit: no application is running");
}

}  // namespace engine
