/*
 * Renders recipes with mastering switched on and measures the finished samples for loudness, peak
 * and the fades at both ends. The last test turns to the measuring helper itself, since the other
 * checks are only as good as its figures.
 */
#include "engine/audio/Mastering.h"

#include <gtest/gtest.h>

#include "SampleMeasures.h"
#include "engine/audio/Synthesizer.h"

using namespace engine;
using namespace audio_test;

namespace {

// By the usual 20 log10 rule, -16 dB is an RMS of about 0.158 and -1 dB a peak of about 0.891.
const Mastering kLevels{.loudnessDb = -16.0f, .ceilingDb = -1.0f, .fadeSeconds = 0.003f};

}  // namespace

TEST(Mastering, BringsQuietLoudAndSpikySoundsToOneLoudnessUnderTheCeiling) {
  struct Case {
    const char* name;
    Recipe recipe;
  };
  const std::vector<Case> cases = {
      {"a faint beep", {.seconds = 0.2f, .layers = {tone(Wave::Square, 880.0f, 0.2f).withGain(0.02f)}}},
      {"an overloaded chord",
       {.seconds = 0.3f,
        .layers = {tone(Wave::Square, 300.0f, 0.3f), tone(Wave::Square, 450.0f, 0.3f), tone(Wave::Saw, 600.0f, 0.3f)}}},
      // A click on a long quiet tail: its body can only reach the loudness if the click is limited.
      {"a crack with a tail",
       {.seconds = 0.5f,
        .layers = {noise(0.004f).withEnvelope(percussive(0.004f)), tone(Wave::Sine, 200.0f, 0.5f).withGain(0.05f)}}},
  };
  // Taken by value because the list is const and each recipe still needs its mastering set.
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    c.recipe.mastering = kLevels;
    const Clip clip = make(c.recipe);
    const Loudness loudness = measure(clip);
    EXPECT_NEAR(decibels(loudness.soundingRms), kLevels.loudnessDb, 0.5f);
    EXPECT_LE(decibels(loudness.peak), kLevels.ceilingDb + 1e-3f);
    EXPECT_EQ(loudness.samplesAtFullScale, 0);
    EXPECT_EQ(clip.samples.front(), 0.0f);
    EXPECT_LT(std::fabs(clip.samples.back()), 1e-6f);
  }
}

TEST(Mastering, FadesEachEndOverItsFadeTime) {
  // No attack, decay or release and full sustain: the envelope is flat, so any slope at the ends
  // comes from the mastering fade.
  Recipe steady{.seconds = 0.2f, .layers = {tone(Wave::Square, 500.0f, 0.2f).withEnvelope({0, 0, 1, 0})}};
  steady.mastering = kLevels;
  const Clip clip = make(steady);
  const float body = peakBetween(clip, 0.05f, 0.15f);
  // The first millisecond is a third of the 3 ms fade and the window below is its last third. A
  // 500 Hz square has half-waves of 1 ms, so each window's peak shows the level reached there.
  EXPECT_LT(peakBetween(clip, 0.0f, 0.001f), 0.4f * body);
  EXPECT_GT(peakBetween(clip, 0.002f, 0.003f), 0.6f * body);
  EXPECT_NEAR(peakBetween(clip, 0.01f, 0.19f), body, 0.01f) << "only the ends are faded";
  EXPECT_LT(peakBetween(clip, 0.199f, 0.2f), 0.4f * body);
}

TEST(Mastering, MeasuresLoudnessOverTheSoundingStretchOnly) {
  // The same tone, once with silence around it: the silence changes neither figure.
  const Clip alone = make({.seconds = 0.1f, .layers = {tone(Wave::Sine, 440.0f, 0.1f)}});
  // The tone fills a fifth of this clip. An RMS over the whole length would drop to about 0.45 of
  // the other clip's and fail the comparison.
  const Clip padded = make({.seconds = 0.5f, .layers = {tone(Wave::Sine, 440.0f, 0.1f).at(0.2f)}});
  EXPECT_NEAR(measure(alone).soundingRms, measure(padded).soundingRms, 0.01f);
  EXPECT_NEAR(measure(padded).soundingSeconds, 0.1f, 0.005f);
  EXPECT_EQ(measure(Clip{std::vector<float>(100, 0.0f)}).soundingRms, 0.0f);
  // Full scale counts on both sides of zero: 1.0 and -1.0 make the two.
  EXPECT_EQ(measure(Clip{{0.2f, 1.0f, -1.0f, 0.5f}}).samplesAtFullScale, 2);
}
