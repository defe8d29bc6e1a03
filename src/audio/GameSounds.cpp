/*
 * Builds the game's sound effects as layered recipes and registers them with the running audio
 * under fixed names. Each builder returns a plain description of its waves, noise and envelopes;
 * registerAll passes it through mastered(), which gives all of them the same levels, before adding
 * it to the clip library. Sound sources that ask for a clip by name depend on these strings
 * staying as they are.
 */
#include "audio/GameSounds.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/Recipe.h"

using namespace engine;

namespace {

// A knife sinking into wood: a low, quickly falling thump with a short splintery click.
Recipe woodThud(float pitch, std::uint32_t seed) {
  // The pitch scales both ends of the two sweeps but only the first frequency of the noise. At
  // 0.85 the sine falls from 161.5 to 59.5 Hz.
  Recipe recipe;
  recipe.seconds = 0.22f;
  recipe.seed = seed;
  recipe.layers = {
      sweep(Wave::Sine, 190.0f * pitch, 70.0f * pitch, 0.2f).withEnvelope(percussive(0.18f)),
      filteredNoise(4200.0f * pitch, 900.0f, 0.06f).withEnvelope(percussive(0.05f)).withGain(0.55f),
      sweep(Wave::Triangle, 420.0f * pitch, 160.0f * pitch, 0.08f).withEnvelope(percussive(0.07f)).withGain(0.35f),
  };
  recipe.lowPassHz = 6000.0f;
  return recipe;
}

// Steel on steel: a bright ring with inharmonic partials over a scrape of noise.
Recipe clang() {
  Recipe recipe;
  recipe.seconds = 0.5f;
  recipe.seed = 7;
  recipe.layers = {
      tone(Wave::Sine, 1180.0f, 0.5f).withEnvelope(percussive(0.45f)).withGain(0.5f),
      tone(Wave::Sine, 1710.0f, 0.4f).withEnvelope(percussive(0.3f)).withGain(0.35f),
      tone(Wave::Triangle, 2630.0f, 0.25f).withEnvelope(percussive(0.2f)).withGain(0.2f),
      filteredNoise(8000.0f, 2500.0f, 0.12f).withEnvelope(percussive(0.1f)).withGain(0.5f),
  };
  return recipe;
}

// A rising chirp over a brief burst of noise, with a higher tone entering 0.03 s later. That tone
// ends at 0.15 s, inside the recipe's 0.16 s.
Recipe applePop() {
  Recipe recipe;
  recipe.seconds = 0.16f;
  recipe.seed = 11;
  recipe.layers = {
      sweep(Wave::Sine, 520.0f, 1250.0f, 0.09f).withEnvelope(percussive(0.08f)),
      filteredNoise(6000.0f, 3000.0f, 0.05f).withEnvelope(percussive(0.04f)).withGain(0.4f),
      tone(Wave::Triangle, 1560.0f, 0.12f).at(0.03f).withEnvelope(percussive(0.08f)).withGain(0.25f),
  };
  return recipe;
}

// Notes played one after another, each a soft square with a sine beneath it.
Recipe arpeggio(const std::vector<int>& semitones, float noteSeconds, float gain) {
  // The extra 0.25 s is the tail of the last sine. Four notes of 0.07 s give 0.53 s: the last note
  // starts at 0.21 s and its sine lasts 0.32 s. Lengthening the layers below means lengthening
  // this too.
  Recipe recipe;
  recipe.seconds = noteSeconds * static_cast<float>(semitones.size()) + 0.25f;
  for (size_t i = 0; i < semitones.size(); ++i) {
    float start = noteSeconds * static_cast<float>(i);
    float hz = noteHz(semitones[i]);
    // Both layers outlast the note's own step, so neighbouring notes overlap. The square has half
    // the gain of the sine, and the gain argument scales the two together.
    recipe.layers.push_back(tone(Wave::Square, hz, noteSeconds + 0.2f).at(start).withEnvelope(percussive(0.25f)).withGain(0.25f * gain));
    recipe.layers.push_back(tone(Wave::Sine, hz, noteSeconds + 0.25f).at(start).withEnvelope(percussive(0.3f)).withGain(0.5f * gain));
  }
  recipe.lowPassHz = 5000.0f;
  return recipe;
}

Recipe woodBreak() {
  Recipe recipe;
  recipe.seconds = 0.7f;
  recipe.seed = 23;
  recipe.layers = {
      filteredNoise(5000.0f, 400.0f, 0.6f).withEnvelope(percussive(0.5f)).withGain(0.8f),
      sweep(Wave::Sine, 150.0f, 45.0f, 0.35f).withEnvelope(percussive(0.3f)),
      filteredNoise(7000.0f, 2000.0f, 0.08f).at(0.05f).withEnvelope(percussive(0.07f)).withGain(0.5f),
      filteredNoise(6000.0f, 1500.0f, 0.08f).at(0.14f).withEnvelope(percussive(0.07f)).withGain(0.4f),
  };
  return recipe;
}

// A single square tone without noise, so it sets no seed.
Recipe beep() {
  Recipe recipe;
  recipe.seconds = 0.12f;
  recipe.layers = {tone(Wave::Square, 880.0f, 0.1f).withEnvelope(percussive(0.09f)).withGain(0.35f)};
  recipe.lowPassHz = 4000.0f;
  return recipe;
}

Recipe click() {
  Recipe recipe;
  recipe.seconds = 0.06f;
  recipe.seed = 5;
  recipe.layers = {
      sweep(Wave::Sine, 1400.0f, 700.0f, 0.04f).withEnvelope(percussive(0.035f)).withGain(0.6f),
      noise(0.01f).withEnvelope(percussive(0.01f)).withGain(0.2f),
  };
  return recipe;
}

// Both sweeps fall by seven semitones, from -2 to -9 and from -14 to -21, the second an octave
// below the first.
Recipe sadFall() {
  Recipe recipe;
  recipe.seconds = 0.9f;
  recipe.layers = {
      sweep(Wave::Triangle, noteHz(-2), noteHz(-9), 0.8f).withEnvelope({0.01f, 0.2f, 0.6f, 0.3f}).withGain(0.5f),
      sweep(Wave::Sine, noteHz(-14), noteHz(-21), 0.8f).withEnvelope({0.01f, 0.2f, 0.6f, 0.3f}).withGain(0.5f),
  };
  recipe.lowPassHz = 3000.0f;
  return recipe;
}

// Every effect as loud as the others, with room below full scale for the sharp attacks of the
// clang and the break.
constexpr Mastering kEffectLevels{.loudnessDb = -16.0f, .ceilingDb = -1.0f, .fadeSeconds = 0.003f};

// Takes its recipe by value, so the levels are set on a copy and the caller's recipe stays as it
// was.
Recipe mastered(Recipe recipe) {
  recipe.mastering = kEffectLevels;
  return recipe;
}

}  // namespace

void GameSounds::registerAll() {
  Audio* audio = Audio::current();
  if (!audio) return;
  ClipLibrary& clips = audio->clips();
  // Registration goes through this helper so that no effect misses the common mastering.
  auto add = [&clips](const std::string& name, const Recipe& recipe) { clips.add(name, mastered(recipe)); };
  const float pitches[] = {1.0f, 0.85f, 1.15f, 0.95f};
  // Gives hit1 to hit4 their own pitch and the seeds 100 to 103, so that they differ in their
  // noise too. The loop's bound must match the length of pitches.
  for (int i = 0; i < 4; ++i) add("hit" + std::to_string(i + 1), woodThud(pitches[i], 100u + static_cast<std::uint32_t>(i)));
  add("KnifeHit", clang());
  add("Apple", applePop());
  add("up", arpeggio({3, 7, 10, 15}, 0.07f, 0.8f));
  add("GreatJob", arpeggio({10, 15, 19, 22, 27}, 0.06f, 0.9f));
  add("win", arpeggio({3, 7, 10, 15, 10, 15, 19}, 0.09f, 1.0f));
  add("overPanel", sadFall());
  add("Beep", beep());
  add("Break", woodBreak());
  add("Click", click());
}
