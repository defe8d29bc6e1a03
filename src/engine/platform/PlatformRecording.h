#pragma once
// Whether platform services act on the device or only record: they act only inside a windowed
// application, so that no test ever opens a browser or rumbles a pad.
#include "engine/platform/Platform.h"

namespace engine::PlatformRecording {

bool actsForReal();
void recordLink(std::string_view url);
void recordVibration(int milliseconds);

}  // namespace engine::PlatformRecording
