#pragma once
// How a sound is made: a few layers of waves or noise, each with its own pitch sweep, envelope
// and place in the clip, mixed and optionally softened by a low-pass. Game code writes these;
// the synthesizer turns them into samples when they are registered.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/Mastering.h"

namespace engine {

enum class Wave {
  Sine,
  Square,
  Triangle,
  Saw,
  WhiteNoise,
  FilteredNoise,  // white noise through a low-pass whose cutoff is the layer's pitch
};

// Exponential sweeps move by equal musical steps per second, which is what the ear expects of
// a falling thud or a rising blip; linear ones are for effects that should sound mechanical.
enum class Curve { Exponential, Linear };

struct Sweep {
  float startHz = 440.0f;
  float endHz = 440.0f;
  Curve curve = Curve::Exponential;
  bool operator==(const Sweep&) const = default;
};

// Times in seconds, sustain as a level from 0 to 1. The release ends the layer, so a layer always
// fades to silence at its own end; when the times add up to more than the layer lasts they are
// shortened in proportion.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.05f;
  bool operator==(const Envelope&) const = default;
};

struct Layer {
  Wave wave = Wave::Sine;
  Sweep pitch;
  Envelope envelope;
  float gain = 1.0f;
  float start = 0.0f;   // seconds into the clip
  float length = 0.0f;  // seconds; 0 lasts to the end of the clip

  Layer at(float startSeconds) const;
  Layer withGain(float layerGain) const;
  Layer withEnvelope(Envelope layerEnvelope) const;
  bool operator==(const Layer&) const = default;
};

struct Recipe {
  float seconds = 0.25f;
  std::vector<Layer> layers;
  float lowPassHz = 0.0f;  // 0 leaves the mix unfiltered
  std::uint32_t seed = 1;  // for the noise layers: the same seed gives the same clip
  // The finishing step; without it a mix louder than full scale is only scaled down to fit.
  std::optional<Mastering> mastering = std::nullopt;
  bool operator==(const Recipe&) const = default;
};

// Shorthands for the layers most sounds are made of.
float noteHz(int semitonesAboveA4);
Layer tone(Wave wave, float hz, float seconds);
Layer sweep(Wave wave, float startHz, float endHz, float seconds);
Layer noise(float seconds);
Layer filteredNoise(float startCutoffHz, float endCutoffHz, float seconds);
// A hit: near-instant attack, then a fall to silence over `decaySeconds`.
Envelope percussive(float decaySeconds);

}  // namespace engine
