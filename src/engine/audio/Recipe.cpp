/*
 * Builds layers by value: tone, noise and filteredNoise all go through sweep, and the members
 * return changed copies, so calls chain and the layer they start from stays as it was.
 */
#include "engine/audio/Recipe.h"

#include <cmath>

namespace engine {

Layer Layer::at(float startSeconds) const {
  Layer moved = *this;
  moved.start = startSeconds;
  return moved;
}

Layer Layer::withGain(float layerGain) const {
  Layer louder = *this;
  louder.gain = layerGain;
  return louder;
}

Layer Layer::withEnvelope(Envelope layerEnvelope) const {
  Layer shaped = *this;
  shaped.envelope = layerEnvelope;
  return shaped;
}

// Twelve semitones double the frequency: 12 gives 880 Hz and -12 gives 220 Hz.
float noteHz(int semitonesAboveA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesAboveA4) / 12.0f); }

Layer tone(Wave wave, float hz, float seconds) { return sweep(wave, hz, hz, seconds); }

Layer sweep(Wave wave, float startHz, float endHz, float seconds) {
  Layer layer;
  layer.wave = wave;
  layer.pitch = {startHz, endHz};
  layer.length = seconds;
  return layer;
}

Layer noise(float seconds) { return sweep(Wave::WhiteNoise, 440.0f, 440.0f, seconds); }

Layer filteredNoise(float startCutoffHz, float endCutoffHz, float seconds) {
  return sweep(Wave::FilteredNoise, startCutoffHz, endCutoffHz, seconds);
}

// Sustain is 0, so a layer longer than the attack and decay stays silent for its remainder.
Envelope percussive(float decaySeconds) { return {0.002f, decaySeconds, 0.0f, 0.0f}; }

}  // namespace engine
