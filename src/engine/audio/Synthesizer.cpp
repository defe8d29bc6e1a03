#include "engine/audio/Synthesizer.h"

#include "engine/audio/Mastering.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

constexpr float kRate = static_cast<float>(Clip::kSampleRate);
constexpr float kNyquistHz = kRate / 2.0f;
constexpr float kMaxSeconds = 10.0f;
constexpr float kTwoPi = 6.28318530717958647692f;
// A wave that starts or stops at full level clicks; these are too short to hear as a fade.
constexpr float kMinAttack = 0.001f;
constexpr float kMinRelease = 0.003f;
// A layer may end on the clip's last sample even when its times do not add up exactly in floats.
constexpr float kEndTolerance = 1e-4f;

bool finiteAtLeastZero(float value) { return std::isfinite(value) && value >= 0.0f; }
bool audibleHz(float hz) { return std::isfinite(hz) && hz > 0.0f && hz < kNyquistHz; }

std::string layerProblem(const Layer& layer, float clipSeconds) {
  if (!finiteAtLeastZero(layer.start) || layer.start >= clipSeconds) return "starts outside the clip";
  if (!finiteAtLeastZero(layer.length)) return "has a negative length";
  if (layer.start + layer.length > clipSeconds + kEndTolerance) return "runs past the end of the clip";
  if (!finiteAtLeastZero(layer.gain)) return "has a negative gain";
  if (layer.wave != Wave::WhiteNoise && (!audibleHz(layer.pitch.startHz) || !audibleHz(layer.pitch.endHz)))
    return "has a pitch outside 0 to 22050 Hz";
  const Envelope& envelope = layer.envelope;
  if (!finiteAtLeastZero(envelope.attack) || !finiteAtLeastZero(envelope.decay) || !finiteAtLeastZero(envelope.release))
    return "has a negative envelope time";
  if (!(envelope.sustain >= 0.0f && envelope.sustain <= 1.0f)) return "has a sustain outside 0 to 1";
  return {};
}

// The envelope fitted to one layer's length.
struct Shape {
  float attack, decay, sustain, release, length;

  float at(float t) const {
    if (t < attack) return t / attack;
    if (t < attack + decay) return 1.0f - (1.0f - sustain) * (t - attack) / decay;
    if (t < length - release) return sustain;
    return sustain * std::max(0.0f, length - t) / release;
  }
};

Shape fit(const Envelope& envelope, float length) {
  Shape shape{std::max(envelope.attack, kMinAttack), envelope.decay, envelope.sustain,
              std::max(envelope.release, kMinRelease), length};
  float total = shape.attack + shape.decay + shape.release;
  if (total > length) {
    float squeeze = length / total;
    shape.attack *= squeeze;
    shape.decay *= squeeze;
    shape.release *= squeeze;
  }
  return shape;
}

float onePoleAlpha(float cutoffHz) { return 1.0f - std::exp(-kTwoPi * cutoffHz / kRate); }

float pitchAt(const Sweep& sweep, float progress) {
  if (sweep.curve == Curve::Linear) return sweep.startHz + (sweep.endHz - sweep.startHz) * progress;
  return sweep.startHz * std::pow(sweep.endHz / sweep.startHz, progress);
}

// SplitMix64: small, fast, and the same numbers on every platform.
class NoiseSource {
 public:
  NoiseSource(std::uint32_t seed, size_t layer)
      : state_(seed * 0x9E3779B97F4A7C15ull ^ (layer + 1) * 0xD1B54A32D192ED03ull) {}

  float next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) * (2.0f / 16777216.0f) - 1.0f;
  }

 private:
  std::uint64_t state_;
};

void addLayer(const Layer& layer, size_t index, const Recipe& recipe, std::vector<float>& mix) {
  const size_t first = std::min(mix.size(), static_cast<size_t>(std::lround(layer.start * kRate)));
  const float seconds = layer.length > 0.0f ? layer.length : recipe.seconds - layer.start;
  const size_t count = std::min(mix.size() - first, static_cast<size_t>(std::lround(seconds * kRate)));
  const Shape shape = fit(layer.envelope, seconds);
  NoiseSource noise(recipe.seed, index);
  // The clip's low-pass works on each layer before its envelope, as a synthesizer's filter sits
  // before its amplifier: filtering the mix afterwards would smear the release past the end.
  const float softening = recipe.lowPassHz > 0.0f ? onePoleAlpha(recipe.lowPassHz) : 1.0f;
  double phase = 0.0;
  float filtered = 0.0f;
  float softened = 0.0f;
  for (size_t i = 0; i < count; ++i) {
    // Progress runs to exactly 1 on the layer's last sample, so the release ends on silence.
    const float progress = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
    const float hz = pitchAt(layer.pitch, progress);
    const float cycle = static_cast<float>(phase);
    float value = 0.0f;
    switch (layer.wave) {
      case Wave::Sine:
        value = std::sin(kTwoPi * cycle);
        break;
      case Wave::Square:
        value = cycle < 0.5f ? 1.0f : -1.0f;
        break;
      case Wave::Triangle:
        value = 1.0f - 4.0f * std::fabs(cycle - 0.5f);
        break;
      case Wave::Saw:
        value = 2.0f * cycle - 1.0f;
        break;
      case Wave::WhiteNoise:
        value = noise.next();
        break;
      case Wave::FilteredNoise: {
        // A one-pole low-pass takes power away as the cutoff falls; the factor gives it back so
        // that a layer's gain means the same at any cutoff.
        const float alpha = onePoleAlpha(hz);
        filtered += alpha * (noise.next() - filtered);
        value = filtered * std::sqrt((2.0f - alpha) / alpha);
        break;
      }
    }
    phase += static_cast<double>(hz) / static_cast<double>(kRate);
    phase -= std::floor(phase);
    softened += softening * (value - softened);
    mix[first + i] += softened * layer.gain * shape.at(progress * seconds);
  }
}

}  // namespace

std::string recipeProblem(const Recipe& recipe) {
  if (!(recipe.seconds > 0.0f && recipe.seconds <= kMaxSeconds)) return "its length must be above 0 and at most 10 s";
  if (recipe.layers.empty()) return "it has no layers";
  if (recipe.lowPassHz != 0.0f && !audibleHz(recipe.lowPassHz)) return "its low-pass is outside 0 to 22050 Hz";
  if (const std::optional<Mastering>& mastering = recipe.mastering) {
    if (!(std::isfinite(mastering->loudnessDb) && mastering->ceilingDb <= 0.0f &&
          mastering->loudnessDb < mastering->ceilingDb))
      return "its mastering must aim below its ceiling, and the ceiling at or below full scale";
    if (!finiteAtLeastZero(mastering->fadeSeconds)) return "its mastering has a negative fade";
  }
  for (size_t i = 0; i < recipe.layers.size(); ++i) {
    std::string problem = layerProblem(recipe.layers[i], recipe.seconds);
    if (!problem.empty()) return "layer " + std::to_string(i + 1) + " " + problem;
  }
  return {};
}

std::optional<Clip> synthesize(const Recipe& recipe, std::string& problem) {
  problem = recipeProblem(recipe);
  if (!problem.empty()) return std::nullopt;
  Clip clip;
  clip.samples.assign(static_cast<size_t>(std::lround(recipe.seconds * kRate)), 0.0f);
  for (size_t i = 0; i < recipe.layers.size(); ++i) addLayer(recipe.layers[i], i, recipe, clip.samples);
  if (recipe.mastering) {
    master(clip, *recipe.mastering);
    return clip;
  }
  // Loud mixes are scaled down as a whole: clipping them would crackle.
  if (float peak = clip.peak(); peak > 1.0f)
    for (float& sample : clip.samples) sample /= peak;
  return clip;
}

}  // namespace engine
