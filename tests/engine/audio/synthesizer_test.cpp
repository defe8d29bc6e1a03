/*
 * Renders recipes to samples and checks the result by measurement: zero crossings stand for pitch,
 * peaks over short windows for the envelope and layer timing, RMS for loudness. Most tests go
 * through make(), which hands back a clip directly. The last one calls synthesize(), which also
 * reports why a recipe was refused. Expected figures follow from the recipe's own numbers, with
 * tolerances for cycles cut off at a window's edge.
 */
#include "engine/audio/Synthesizer.h"

#include <gtest/gtest.h>

#include "SampleMeasures.h"

using namespace engine;
using namespace audio_test;

namespace {

// Leaves the seed, low-pass and mastering at their defaults, so a test sees the effect of its one
// layer.
Recipe single(Layer layer, float seconds) { return Recipe{.seconds = seconds, .layers = {layer}}; }

struct NamedRecipe {
  const char* name;
  Recipe recipe;
};

// Sounds of the kind the game makes, written as game code writes them.
std::vector<NamedRecipe> gameLikeRecipes() {
  // A layer may end exactly with its clip but not after it. The last note of the jingle starts at
  // 0.3 s and lasts 0.3 s, which just fits the 0.6 s length.
  return {
      {"thud",
       {.seconds = 0.18f,
        .layers = {sweep(Wave::Sine, 190.0f, 60.0f, 0.18f).withEnvelope(percussive(0.15f)),
                   filteredNoise(2500.0f, 300.0f, 0.06f).withGain(0.5f).withEnvelope(percussive(0.05f))},
        .lowPassHz = 3000.0f,
        .seed = 7}},
      {"clang",
       {.seconds = 0.4f,
        .layers = {tone(Wave::Square, 1250.0f, 0.4f).withGain(0.3f).withEnvelope(percussive(0.35f)),
                   tone(Wave::Saw, 1870.0f, 0.3f).withGain(0.25f).withEnvelope(percussive(0.25f)),
                   noise(0.03f).withGain(0.4f)}}},
      {"pop", {.seconds = 0.09f, .layers = {sweep(Wave::Triangle, 400.0f, 1400.0f, 0.09f)}}},
      {"jingle",
       {.seconds = 0.6f,
        .layers = {tone(Wave::Square, noteHz(3), 0.15f).withGain(0.4f),
                   tone(Wave::Square, noteHz(7), 0.15f).at(0.15f).withGain(0.4f),
                   tone(Wave::Square, noteHz(10), 0.3f).at(0.3f).withGain(0.4f)}}},
      {"wood break",
       {.seconds = 0.5f,
        .layers = {filteredNoise(4000.0f, 500.0f, 0.5f).withEnvelope(percussive(0.45f)),
                   sweep(Wave::Triangle, 300.0f, 80.0f, 0.3f).withEnvelope(percussive(0.3f))},
        .seed = 99}},
  };
}

}  // namespace

TEST(Synthesizer, GameSoundsAreRepeatableAudibleOfTheAskedLengthAndEndInSilence) {
  for (const NamedRecipe& named : gameLikeRecipes()) {
    SCOPED_TRACE(named.name);
    Clip clip = make(named.recipe);
    // Exact equality of floats is intended: noise is drawn from the recipe's seed, so a second run
    // has to repeat it sample by sample.
    EXPECT_EQ(clip.samples, make(named.recipe).samples) << "the same recipe must give the same samples";
    EXPECT_EQ(clip.samples.size(), sampleAt(named.recipe.seconds));
    EXPECT_GT(clip.peak(), 0.2f);
    EXPECT_LE(clip.peak(), 1.0f);
    EXPECT_EQ(clip.samples.front(), 0.0f);
    EXPECT_LT(std::fabs(clip.samples.back()), 1e-6f);
  }
}

TEST(Synthesizer, EveryWaveSoundsAtItsPitch) {
  for (Wave wave : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw}) {
    SCOPED_TRACE(static_cast<int>(wave));
    Clip clip = make(single(tone(wave, 220.0f, 1.0f), 1.0f));
    // A wave crosses zero upwards once per cycle, so 220 Hz over one second gives 220 crossings;
    // the 2 allows for the ends.
    EXPECT_NEAR(upwardCrossings(clip, 0.0f, 1.0f), 220, 2);
  }
}

TEST(Synthesizer, SweepsGlideAlongTheirCurve) {
  // Halfway through a 200 to 800 Hz sweep an exponential curve is at 400 Hz, a linear one at 500 Hz.
  Layer rising = sweep(Wave::Sine, 200.0f, 800.0f, 1.0f);
  Clip exponential = make(single(rising, 1.0f));
  rising.pitch.curve = Curve::Linear;
  Clip linear = make(single(rising, 1.0f));
  // The window is a tenth of a second around the middle, so 400 Hz shows as 40 crossings and 500
  // Hz as 50. The exponential middle is the geometric mean, the root of 200 times 800; the linear
  // one is the plain average.
  EXPECT_NEAR(upwardCrossings(exponential, 0.45f, 0.55f), 40, 2);
  EXPECT_NEAR(upwardCrossings(linear, 0.45f, 0.55f), 50, 2);
  EXPECT_LT(upwardCrossings(exponential, 0.0f, 0.1f), upwardCrossings(exponential, 0.9f, 1.0f));
}

TEST(Synthesizer, TheEnvelopeRisesDecaysHoldsAndReleases) {
  Layer shaped =
      tone(Wave::Sine, 1000.0f, 1.0f).withEnvelope({.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f});
  Clip clip = make(single(shaped, 1.0f));
  // At 1000 Hz even a 10 ms window holds ten cycles, so its peak follows the envelope. The attack
  // is a tenth done at 0.01 s, giving about 0.1. It tops out at 0.1 s and has decayed to 0.5 by
  // 0.2 s. The release fills the last 0.2 s, so at 0.9 s it is halfway down at 0.25, and at 0.99 s
  // it is near 0.025.
  EXPECT_LT(peakBetween(clip, 0.0f, 0.01f), 0.15f);
  EXPECT_NEAR(peakBetween(clip, 0.095f, 0.105f), 1.0f, 0.06f);
  EXPECT_NEAR(peakBetween(clip, 0.4f, 0.7f), 0.5f, 0.02f);
  EXPECT_NEAR(peakBetween(clip, 0.895f, 0.905f), 0.25f, 0.03f);
  EXPECT_LT(peakBetween(clip, 0.99f, 1.0f), 0.03f);

  // Times longer than the layer are shortened to fit; it still sounds and still ends in silence.
  Clip squeezed = make(single(tone(Wave::Sine, 1000.0f, 0.1f).withEnvelope({1.0f, 1.0f, 0.5f, 1.0f}), 0.1f));
  EXPECT_GT(squeezed.peak(), 0.5f);
  EXPECT_LT(std::fabs(squeezed.samples.back()), 1e-6f);
}

TEST(Synthesizer, LayersSoundOnlyInTheirOwnStretchOfTheClip) {
  Clip clip = make(single(tone(Wave::Square, 600.0f, 0.1f).at(0.2f), 0.5f));
  EXPECT_EQ(peakBetween(clip, 0.0f, 0.2f), 0.0f);
  EXPECT_GT(peakBetween(clip, 0.22f, 0.28f), 0.5f);
  // Starts 0.1 ms late, about four samples, so that rounding at the layer's end cannot put its
  // last sample into the window.
  EXPECT_EQ(peakBetween(clip, 0.3001f, 0.5f), 0.0f);
}

TEST(Synthesizer, ALoudMixIsScaledDownInsteadOfClipped) {
  Recipe loud{
      .seconds = 0.2f,
      .layers = {tone(Wave::Square, 300.0f, 0.2f), tone(Wave::Square, 300.0f, 0.2f), tone(Wave::Saw, 450.0f, 0.2f)}};
  Clip clip = make(loud);
  // Three layers at full gain could add up to nearly 3; the mix has to come down to a peak of 1.
  EXPECT_FLOAT_EQ(clip.peak(), 1.0f);
  // Scaled as a whole, so the quieter stretches are still below full level.
  EXPECT_LT(peakBetween(clip, 0.0f, 0.002f), 0.9f);
}

TEST(Synthesizer, NoiseFollowsItsSeed) {
  Recipe hiss = single(noise(0.2f), 0.2f);
  Recipe otherSeed = hiss;
  otherSeed.seed = hiss.seed + 1;
  EXPECT_EQ(make(hiss).samples, make(hiss).samples);
  EXPECT_NE(make(hiss).samples, make(otherSeed).samples);

  // Two noise layers of one recipe do not repeat each other: two at half gain are quieter than
  // one at full gain, as unrelated noises add up to less than their sum.
  Recipe halves = single(noise(0.2f).withGain(0.5f), 0.2f);
  // An identical copy is the hard case. If both layers drew the same noise, two halves would add
  // up to the full RMS, a ratio of 1. Unrelated noises add in power, giving about 0.71, and the
  // 0.85 below lies between the two.
  halves.layers.push_back(halves.layers.front());
  EXPECT_LT(rms(make(halves)), 0.85f * rms(make(hiss)));
}

TEST(Synthesizer, FilteringMufflesWithoutLosingLevel) {
  Clip white = make(single(noise(0.5f), 0.5f));
  Clip lowPassed = make(Recipe{.seconds = 0.5f, .layers = {noise(0.5f)}, .lowPassHz = 200.0f});
  Clip filtered = make(single(filteredNoise(200.0f, 200.0f, 0.5f), 0.5f));
  EXPECT_LT(harshness(lowPassed), 0.35f * harshness(white));
  EXPECT_LT(harshness(filtered), 0.35f * harshness(white));
  // A filtered noise layer's gain means the same loudness as a white one's.
  EXPECT_NEAR(rms(filtered) / rms(white), 1.0f, 0.5f);
}

TEST(Synthesizer, RecipesThatCannotBeMadeSayWhy) {
  struct Case {
    Recipe recipe;
    const char* problem;
  };
  Layer fine = tone(Wave::Sine, 440.0f, 0.1f);
  // 30000 Hz lies above 22050 Hz, half the sample rate, which is the highest pitch the samples can
  // carry.
  Layer badPitch = tone(Wave::Sine, 30000.0f, 0.1f);
  Layer negativeSustain = fine.withEnvelope({.sustain = -0.5f});
  // Every case breaks one rule and leaves the rest of the recipe valid, so the message can only
  // come from that rule. NaN needs its own case because it compares false with every bound. Layers
  // are numbered from 1 in the messages, so the bad second layer is "layer 2". Starting at 0.15 s,
  // a 0.1 s layer would end at 0.25 s in a 0.2 s clip.
  const std::vector<Case> cases = {
      {{.seconds = 0.0f, .layers = {fine}}, "length"},
      {{.seconds = 60.0f, .layers = {fine}}, "length"},
      {{.seconds = std::nanf(""), .layers = {fine}}, "length"},
      {{.seconds = 0.2f, .layers = {}}, "no layers"},
      {{.seconds = 0.2f, .layers = {fine, badPitch}}, "layer 2 has a pitch"},
      {{.seconds = 0.2f, .layers = {fine.at(0.2f)}}, "layer 1 starts outside"},
      {{.seconds = 0.2f, .layers = {fine.at(0.15f)}}, "runs past the end"},
      {{.seconds = 0.2f, .layers = {fine.withGain(-1.0f)}}, "negative gain"},
      {{.seconds = 0.2f, .layers = {negativeSustain}}, "sustain"},
      {{.seconds = 0.2f, .layers = {fine.withEnvelope({.attack = -1.0f})}}, "envelope time"},
      {{.seconds = 0.2f, .layers = {fine}, .lowPassHz = -5.0f}, "low-pass"},
      {{.seconds = 0.2f, .layers = {fine}, .mastering = Mastering{.loudnessDb = -1, .ceilingDb = -3}}, "below its ceiling"},
      {{.seconds = 0.2f, .layers = {fine}, .mastering = Mastering{.loudnessDb = -10, .ceilingDb = 2}}, "full scale"},
      {{.seconds = 0.2f, .layers = {fine}, .mastering = Mastering{.fadeSeconds = -1}}, "negative fade"},
  };
  for (const Case& bad : cases) {
    // Fresh for each case, so text left by an earlier refusal cannot satisfy the search.
    std::string problem;
    EXPECT_FALSE(synthesize(bad.recipe, problem));
    EXPECT_NE(problem.find(bad.problem), std::string::npos) << problem;
  }
}
