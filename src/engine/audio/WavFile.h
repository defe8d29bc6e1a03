#pragma once
// A clip as the bytes of a 16-bit mono WAV file, which SDL_mixer loads and converts to whatever
// format the device opened with.
#include <cstdint>
#include <vector>

#include "engine/audio/Clip.h"

namespace engine {

std::vector<std::uint8_t> wavFile(const Clip& clip);

}  // namespace engine
