#pragma once
// Synthesized samples for tests, and measurements that say what a listener would hear: how loud
// a stretch is, how high it sounds, how harsh it is.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/Clip.h"
#include "engine/audio/Synthesizer.h"

namespace audio_test {

// The recipe's clip; a recipe that cannot be made fails the test and gives an empty clip.
inline engine::Clip make(const engine::Recipe& recipe) {
  std::string problem;
  std::optional<engine::Clip> clip = engine::synthesize(recipe, problem);
  EXPECT_TRUE(clip) << problem;
  return clip ? *clip : engine::Clip{};
}

inline std::size_t sampleAt(float seconds) {
  return static_cast<std::size_t>(std::lround(seconds * engine::Clip::kSampleRate));
}

inline float peakBetween(const engine::Clip& clip, float from, float to) {
  float peak = 0.0f;
  for (std::size_t i = sampleAt(from); i < std::min(sampleAt(to), clip.samples.size()); ++i)
    peak = std::max(peak, std::fabs(clip.samples[i]));
  return peak;
}

// Rises through zero: one per cycle of a plain wave, so the count over a stretch gives its pitch.
inline int upwardCrossings(const engine::Clip& clip, float from, float to) {
  int crossings = 0;
  for (std::size_t i = sampleAt(from) + 1; i < std::min(sampleAt(to), clip.samples.size()); ++i)
    crossings += clip.samples[i - 1] < 0.0f && clip.samples[i] >= 0.0f;
  return crossings;
}

inline float rms(const engine::Clip& clip) {
  double sum = 0.0;
  for (float sample : clip.samples) sum += static_cast<double>(sample) * sample;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(clip.samples.size())));
}

// How much the signal moves from one sample to the next, for its level: high for hiss, low for
// something muffled.
inline float harshness(const engine::Clip& clip) {
  double steps = 0.0;
  double level = 0.0;
  for (std::size_t i = 1; i < clip.samples.size(); ++i) {
    steps += std::fabs(clip.samples[i] - clip.samples[i - 1]);
    level += std::fabs(clip.samples[i]);
  }
  return static_cast<float>(steps / level);
}

}  // namespace audio_test
