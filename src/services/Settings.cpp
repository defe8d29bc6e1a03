#include "services/Settings.h"

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/platform/Platform.h"
#include "engine/platform/XdgFolders.h"
#include "services/JsonText.h"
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

// The file's name as it can stand in one log line, whatever the path holds.
std::string shown(const fs::path& file) { return "settings file \"" + engine::printable(file.string()) + "\""; }

// Who asked for a settings file decides how much its absence matters: the game's own defaults
// must be there, a file named on the command line was meant to be, a player's file is optional.
enum class Source { Defaults, CommandLine, Player };

// The file's text; nothing (after one log line, unless a player's file is simply absent) when
// there is none to read.
std::optional<std::string> readText(const fs::path& file, Source source) {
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
  // Read in bounded pieces: the file may have grown since its size was asked.
  std::string text;
  char piece[64 * 1024];
  while (stream.read(piece, sizeof piece) || stream.gcount() > 0) {
    text.append(piece, static_cast<size_t>(stream.gcount()));
    if (text.size() > kMaxFileBytes) {
      engine::Log::warning(shown(file) + " is ignored: it is larger than 1 MiB");
      return std::nullopt;
    }
  }
  if (stream.bad()) {
    engine::Log::warning(shown(file) + " cannot be read");
    return std::nullopt;
  }
  return text;
}

void layOver(Settings& settings, const fs::path& file, Source source) {
  if (const std::optional<std::string> text = readText(file, source)) layOverDocument(settings, *text, shown(file));
}

}  // namespace

const Settings& Settings::current() { return runSettings(); }

void layOverDocument(Settings& settings, std::string_view text, const std::string& name) {
  std::string why;
  const std::optional<json> document = parseJsonText(text, &why);
  if (!document) {
    engine::Log::warning(name + " is ignored: " + why);
    return;
  }
  if (!document->is_object()) {
    engine::Log::warning(name + " is ignored: it does not hold a JSON object");
    return;
  }
  for (const SettingsMember& member : settingsMembers()) {
    const auto found = document->find(member.name);
    if (found == document->end()) continue;
    // Each reader tests the value's type before it takes it, so none of them throws.
    if (const std::string refusal = member.read(*found, settings); !refusal.empty())
      engine::Log::warning(name + ": \"" + member.name + "\" is ignored: " + refusal);
  }
}

Settings loadSettings(const fs::path& defaultsFile, const std::optional<fs::path>& userFile,
                      const std::optional<fs::path>& explicitFile) {
  Settings settings;
  layOver(settings, defaultsFile, Source::Defaults);
  if (userFile) layOver(settings, *userFile, Source::Player);
  if (explicitFile) layOver(settings, *explicitFile, Source::CommandLine);
  return settings;
}

std::optional<fs::path> userSettingsFile() {
  const fs::path configHome = engine::Platform::xdgConfigHome();
  if (configHome.empty()) return std::nullopt;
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
