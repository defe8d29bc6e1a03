#include "services/Settings.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "services/SettingsMembers.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Far above any real settings file; a bigger one is a mistake not worth reading into memory.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

Settings& runSettings() {
  static Settings settings;
  return settings;
}

bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// The file's name as it can stand in one log line, whatever the path holds.
std::string shown(const fs::path& file) {
  std::string name = file.string();
  std::replace_if(name.begin(), name.end(), isControl, '?');
  return "settings file \"" + name + "\"";
}

// Who asked for a settings file decides how much its absence matters: the game's own defaults
// must be there, a file named on the command line was meant to be, a player's file is optional.
enum class Source { Defaults, CommandLine, Player };

// The file's JSON object; nothing (after one log line, unless a player's file is simply
// absent) when there is none to read.
std::optional<json> readObject(const fs::path& file, Source source) {
  std::error_code failure;
  const fs::file_status status = fs::status(file, failure);
  if (status.type() == fs::file_type::not_found) {
    if (source == Source::Defaults) engine::Log::error(shown(file) + " is missing; the game has no links to open");
    if (source == Source::CommandLine) engine::Log::warning(shown(file) + " is missing; the other settings are used");
    return std::nullopt;
  }
  if (failure) {
    engine::Log::warning(shown(file) + " cannot be read: " + failure.message());
    return std::nullopt;
  }
  if (!fs::is_regular_file(status)) {
    engine::Log::warning(shown(file) + " is ignored: it is not a file");
    return std::nullopt;
  }
  if (fs::file_size(file, failure) > kMaxFileBytes && !failure) {
    engine::Log::warning(shown(file) + " is ignored: it is larger than 1 MiB");
    return std::nullopt;
  }
  std::ifstream stream(file, std::ios::binary);
  if (!stream.is_open()) {
    engine::Log::warning(shown(file) + " cannot be read");
    return std::nullopt;
  }
  const std::string text(std::istreambuf_iterator<char>(stream), {});
  try {
    json document = json::parse(text);
    if (document.is_object()) return document;
    engine::Log::warning(shown(file) + " is ignored: it does not hold a JSON object");
  } catch (const json::parse_error& error) {
    const std::string where = "(at byte " + std::to_string(error.byte) + ")";
    engine::Log::warning(shown(file) + " is ignored: it is not valid JSON " + where);
  }
  return std::nullopt;
}

void layOver(Settings& settings, const fs::path& file, Source source) {
  const std::optional<json> document = readObject(file, source);
  if (!document) return;
  for (const SettingsMember& member : settingsMembers()) {
    const auto found = document->find(member.name);
    if (found == document->end()) continue;
    if (const std::string refusal = member.read(*found, settings); !refusal.empty())
      engine::Log::warning(shown(file) + ": \"" + member.name + "\" is ignored: " + refusal);
  }
}

fs::path absoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return {};
  fs::path path(value);
  return path.is_absolute() ? path : fs::path();
}

}  // namespace

const Settings& Settings::current() { return runSettings(); }

Settings loadSettings(const fs::path& defaultsFile, const std::optional<fs::path>& userFile,
                      const std::optional<fs::path>& explicitFile) {
  Settings settings;
  layOver(settings, defaultsFile, Source::Defaults);
  if (userFile) layOver(settings, *userFile, Source::Player);
  if (explicitFile) layOver(settings, *explicitFile, Source::CommandLine);
  return settings;
}

std::optional<fs::path> userSettingsFile() {
  fs::path configHome = absoluteFromEnvironment("XDG_CONFIG_HOME");
  if (configHome.empty()) {
    const fs::path home = absoluteFromEnvironment("HOME");
    if (home.empty()) return std::nullopt;
    configHome = home / ".config";
  }
  return configHome / "tarvelo" / "settings.json";
}

void loadRunSettings() {
  std::optional<fs::path> userFile;
  std::optional<fs::path> explicitFile;
  if (const engine::Application* app = engine::Application::current()) {
    userFile = userSettingsFile();
    if (app->options().settingsFile) explicitFile = *app->options().settingsFile;
  }
  Settings& settings = runSettings();
  settings = loadSettings(engine::Platform::assetsFolder() / "settings.json", userFile, explicitFile);
  // Without the defaults file there is no identifier to give; the platform keeps its own.
  if (!settings.packageId.empty()) engine::Platform::setPackageId(settings.packageId);
}
