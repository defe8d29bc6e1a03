/*
 * Lays arbitrary bytes over default settings as a settings document, then checks that the log
 * stayed printable and that the host and time limits left in the settings obey their rules.
 */
#include <string_view>

#include "FuzzChecks.h"
#include "FuzzTargets.h"
#include "engine/net/HttpsOrigin.h"
#include "services/Settings.h"

namespace fuzzing {

int settingsReader(const std::uint8_t* data, std::size_t size) {
  engine::Log::clearLines();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Settings settings;
  layOverDocument(settings, text, "settings file \"fuzz.json\"");
  requirePrintableLog();
  // What was taken passed its member's check.
  if (!settings.updateHost.empty())
    require(engine::readHttpsOrigin(settings.updateHost).origin == settings.updateHost,
            "the update host taken does not read back as the same origin");
  // Both ends of the range pass; a NaN fails the comparisons and so breaks the rule too.
  for (float seconds : {settings.updateConnectSeconds, settings.updateTimeoutSeconds})
    require(seconds >= 0.1f && seconds <= 60, "a time limit outside 0.1 to 60 seconds was taken");
  return 0;
}

}  // namespace fuzzing
