#include "engine/platform/PlatformRecording.h"

#include "engine/platform/android/AndroidBridge.h"

namespace engine {
namespace {
Platform::Records kept;
// A headless run that goes on for hours must not grow without end; later entries are dropped.
constexpr size_t kKeptEntries = 10000;
}  // namespace

void PlatformRecording::recordLink(std::string_view url) {
  if (kept.links.size() < kKeptEntries) kept.links.emplace_back(url);
}

void PlatformRecording::recordVibration(int milliseconds) {
  if (kept.vibrations.size() < kKeptEntries) kept.vibrations.push_back(milliseconds);
}

const Platform::Records& Platform::records() { return kept; }
void Platform::clearRecords() {
  kept = {};
  android::clearCalls();
}

}  // namespace engine
