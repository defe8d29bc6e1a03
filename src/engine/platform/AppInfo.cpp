#include <algorithm>
#include <cctype>

#include "BuildInfo.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

std::string package = "com.example.tarvelo";

}  // namespace

bool Platform::isPackageName(std::string_view id) {
  int parts = 0;
  size_t begin = 0;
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

std::string Platform::version() { return TARVELO_VERSION; }

const std::string& Platform::packageId() { return package; }

bool Platform::setPackageId(std::string_view id) {
  if (!isPackageName(id)) {
    Log::error("\"" + printable(id) + "\" is not a package identifier such as com.studio.game");
    return false;
  }
  package = id;
  return true;
}

void Platform::quit() {
  if (Application* app = Application::current())
    app->requestQuit();
  else
    Log::warning("quit: no application is running");
}

}  // namespace engine
