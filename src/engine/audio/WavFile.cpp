#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace engine {
namespace {

constexpr std::size_t kHeaderBytes = 44;
constexpr std::uint32_t kBytesPerSample = 2;

// Fills a buffer of a size known in advance, front to back. WAV is little-endian whatever the
// machine is, so values are written byte by byte.
class LittleEndianWriter {
 public:
  explicit LittleEndianWriter(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

  void number(std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes_[at_++] = static_cast<std::uint8_t>(value >> (8 * i));
  }
  void tag(std::string_view text) {
    for (char c : text) bytes_[at_++] = static_cast<std::uint8_t>(c);
  }

 private:
  std::vector<std::uint8_t>& bytes_;
  std::size_t at_ = 0;
};

}  // namespace

std::vector<std::uint8_t> wavFile(const Clip& clip) {
  const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * kBytesPerSample);
  // Sized once: nothing grows or moves while it is written.
  std::vector<std::uint8_t> bytes(kHeaderBytes + dataBytes);
  LittleEndianWriter out(bytes);
  out.tag("RIFF");
  out.number(static_cast<std::uint32_t>(kHeaderBytes - 8) + dataBytes, 4);
  out.tag("WAVE");
  out.tag("fmt ");
  out.number(16, 4);  // size of the format block
  out.number(1, 2);   // integer PCM
  out.number(1, 2);   // mono
  out.number(Clip::kSampleRate, 4);
  out.number(Clip::kSampleRate * kBytesPerSample, 4);
  out.number(kBytesPerSample, 2);
  out.number(16, 2);  // bits per sample
  out.tag("data");
  out.number(dataBytes, 4);
  for (float sample : clip.samples) {
    const long level = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
    out.number(static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(level))), 2);
  }
  return bytes;
}

}  // namespace engine
