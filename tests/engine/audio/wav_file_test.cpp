/*
 * Turns clips into the bytes of a WAV file and checks them in two ways: SDL loads them back as an
 * independent reader, and small helpers pick sizes and samples straight out of the bytes. The
 * helpers rely on a header of exactly 44 bytes with the samples right behind it.
 */
#include "engine/audio/WavFile.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>

using namespace engine;

namespace {

// Little-endian. The top byte is widened to unsigned first, because shifting it by 24 as an int
// could run into the sign bit.
std::uint32_t read32(const std::vector<std::uint8_t>& bytes, size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::int16_t sampleAt(const std::vector<std::uint8_t>& bytes, size_t index) {
  // Sample 1 sits in bytes 46 and 47. The cast brings back the sign: 0x8001 becomes -32767.
  return static_cast<std::int16_t>(bytes[44 + 2 * index] | bytes[45 + 2 * index] << 8);
}

}  // namespace

TEST(WavFile, SdlReadsTheClipBackAsSixteenBitMono) {
  Clip clip;
  clip.samples.assign(441, 0.25f);
  const std::vector<std::uint8_t> bytes = wavFile(clip);
  ASSERT_EQ(bytes.size(), 44u + 2 * 441);
  EXPECT_EQ(read32(bytes, 4), bytes.size() - 8) << "the RIFF size counts everything after itself";
  EXPECT_EQ(read32(bytes, 40), 2u * 441) << "the data size";

  SDL_AudioSpec loaded;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  // The 1 makes SDL close the memory stream itself; the sample buffer is the caller's to free.
  ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &loaded, &samples, &length),
            nullptr)
      << SDL_GetError();
  EXPECT_EQ(loaded.freq, Clip::kSampleRate);
  EXPECT_EQ(loaded.channels, 1);
  EXPECT_EQ(loaded.format, AUDIO_S16LSB);
  EXPECT_EQ(length, 2u * 441);
  SDL_FreeWAV(samples);
}

TEST(WavFile, SamplesAreRoundedToSixteenBitsAndClampedToFullScale) {
  struct Case {
    float sample;
    std::int16_t level;
  };
  // Both signs scale by 32767, so -1.0 does not reach -32768. Half scale is 16383.5 and rounds
  // away from zero.
  const Case cases[] = {{0.0f, 0}, {1.0f, 32767}, {-1.0f, -32767}, {0.5f, 16384}, {-0.5f, -16384},
                        {3.0f, 32767}, {-7.0f, -32767}, {1e-6f, 0}};
  Clip clip;
  for (const Case& c : cases) clip.samples.push_back(c.sample);
  const std::vector<std::uint8_t> bytes = wavFile(clip);
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(sampleAt(bytes, i), cases[i].level) << cases[i].sample;
}

TEST(WavFile, AnEmptyClipIsAHeaderWithNoData) {
  const std::vector<std::uint8_t> bytes = wavFile(Clip{});
  ASSERT_EQ(bytes.size(), 44u);
  EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0);
  EXPECT_EQ(std::memcmp(bytes.data() + 8, "WAVEfmt ", 8), 0);
  EXPECT_EQ(std::memcmp(bytes.data() + 36, "data", 4), 0);
  EXPECT_EQ(read32(bytes, 40), 0u);
}
