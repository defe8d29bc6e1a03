#pragma once
// A synthesized sound: mono samples from -1 to 1 at the engine's one sample rate.
#include <vector>

namespace engine {

struct Clip {
  static constexpr int kSampleRate = 44100;

  std::vector<float> samples;

  float seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(kSampleRate); }
  float peak() const;
};

}  // namespace engine
