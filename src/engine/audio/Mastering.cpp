#include "engine/audio/Mastering.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// What "sounding" means: within 40 dB of the clip's peak.
constexpr float kSoundingBelowPeak = 0.01f;
// The level a 16-bit sample reaches at full scale.
constexpr float kFullScale = 32767.0f / 32768.0f;
// The limiter leaves everything below this share of the ceiling as it is.
constexpr float kKnee = 0.6f;
// Gain and limiting are repeated a few times: limiting takes some loudness away again.
constexpr int kPasses = 4;

float peakOf(const std::vector<float>& samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::fabs(sample));
  return peak;
}

// Above the knee, levels bend smoothly towards the ceiling and never reach it.
float limited(float sample, float ceiling) {
  const float knee = kKnee * ceiling;
  const float magnitude = std::fabs(sample);
  if (magnitude <= knee) return sample;
  const float room = ceiling - knee;
  const float bent = knee + room * std::tanh((magnitude - knee) / room);
  return std::copysign(bent, sample);
}

void fadeEnds(std::vector<float>& samples, float seconds) {
  const size_t length = std::min(samples.size() / 2, static_cast<size_t>(std::lround(seconds * Clip::kSampleRate)));
  for (size_t i = 0; i < length; ++i) {
    const float gain = static_cast<float>(i) / static_cast<float>(length);
    samples[i] *= gain;
    samples[samples.size() - 1 - i] *= gain;
  }
}

}  // namespace

float decibels(float level) { return 20.0f * std::log10(std::max(level, 1e-9f)); }
float levelOf(float decibels) { return std::pow(10.0f, decibels / 20.0f); }

Loudness measure(const Clip& clip) {
  Loudness loudness;
  const std::vector<float>& samples = clip.samples;
  loudness.peak = peakOf(samples);
  for (float sample : samples) loudness.samplesAtFullScale += std::fabs(sample) >= kFullScale;
  const float threshold = loudness.peak * kSoundingBelowPeak;
  auto sounds = [threshold](float sample) { return std::fabs(sample) >= threshold && threshold > 0; };
  const auto first = std::find_if(samples.begin(), samples.end(), sounds);
  if (first == samples.end()) return loudness;
  const auto last = std::find_if(samples.rbegin(), samples.rend(), sounds).base();
  double sum = 0;
  for (auto sample = first; sample != last; ++sample) sum += static_cast<double>(*sample) * *sample;
  const auto count = static_cast<double>(last - first);
  loudness.soundingRms = static_cast<float>(std::sqrt(sum / count));
  loudness.soundingSeconds = static_cast<float>(count / Clip::kSampleRate);
  return loudness;
}

void master(Clip& clip, const Mastering& mastering) {
  const float target = levelOf(mastering.loudnessDb);
  const float ceiling = levelOf(mastering.ceilingDb);
  fadeEnds(clip.samples, mastering.fadeSeconds);
  for (int pass = 0; pass < kPasses; ++pass) {
    const float rms = measure(clip).soundingRms;
    if (!(rms > 0)) return;
    const float gain = target / rms;
    for (float& sample : clip.samples) sample = limited(sample * gain, ceiling);
  }
}

}  // namespace engine
