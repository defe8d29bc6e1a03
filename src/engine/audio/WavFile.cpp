#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

// WAV is little-endian whatever the machine is, so values are written byte by byte.
void put(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void put(std::vector<std::uint8_t>& bytes, std::string_view tag) { bytes.insert(bytes.end(), tag.begin(), tag.end()); }

}  // namespace

std::vector<std::uint8_t> wavFile(const Clip& clip) {
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * kBytesPerSample);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(44 + dataBytes);
  put(bytes, "RIFF");
  put(bytes, 36 + dataBytes, 4);
  put(bytes, "WAVE");
  put(bytes, "fmt ");
  put(bytes, 16, 4);  // size of the format block
  put(bytes, 1, 2);   // integer PCM
  put(bytes, 1, 2);   // mono
  put(bytes, Clip::kSampleRate, 4);
  put(bytes, Clip::kSampleRate * kBytesPerSample, 4);
  put(bytes, kBytesPerSample, 2);
  put(bytes, 16, 2);  // bits per sample
  put(bytes, "data");
  put(bytes, dataBytes, 4);
  for (float sample : clip.samples) {
    const long level = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
    put(bytes, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(level))), 2);
  }
  return bytes;
}

}  // namespace engine
