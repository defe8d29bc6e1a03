// Every effect the game plays, as the recording back end received it: under the ceiling, never
// clipped, as loud as the others, and faded in and out.
#include <map>
#include <set>

#include "support/FlowSteps.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Mastering.h"
#include "screens/FillTimmer.h"
#include "screens/WinPanel.h"

using engine::decibels;

namespace {

constexpr float kCeilingDb = -1.0f;
constexpr float kLoudnessSpreadDb = 6.0f;
constexpr float kFadeSeconds = 0.002f;

// Play with sound on: a stage won with its knives, apple, break and jingles, then a failure
// with its continue offer and countdown beeps, declined into the game-over screen.
struct Effects {
  std::set<std::string> played;
  std::map<std::string, std::shared_ptr<const engine::Clip>> clips;  // by name, every clip of the run
};

Effects playedEffects() {
  PlaySession game;
  game.harness().seconds(3.2f);
  finishStage(game, 1, [&] { game.target().AppleStable[0]->setActive(true); });
  game.harness().seconds(1.0f);
  dismissPromotion(game);
  game.manager().WinPanel->getComponent<WinPanel>()->OnClickNext();
  game.harness().seconds(0.5f);
  engine::Prefs::setInt("Apple", 500);
  failAThrow(game);
  game.harness().seconds(2.0f);
  game.manager().FillTimmer->getComponent<FillTimmer>()->onClickBack();
  game.harness().seconds(1.0f);

  Effects effects;
  for (const engine::RecordedPlay& play : *engine::Audio::recording()) {
    effects.played.insert(play.clip.starts_with("hit") ? "hit" : play.clip);
    effects.clips[play.clip] = play.samples;
  }
  // The clips this run happens not to play are measured as registered.
  engine::ClipLibrary& library = engine::Audio::current()->clips();
  for (const std::string& name : library.names()) effects.clips.try_emplace(name, library.find(name));
  return effects;
}

float peakOfStretch(const engine::Clip& clip, size_t from, size_t to) {
  float peak = 0;
  for (size_t i = from; i < to; ++i) peak = std::max(peak, std::fabs(clip.samples[i]));
  return peak;
}

}  // namespace

TEST(EffectLevels, EveryEffectPeaksUnderTheCeilingUnclippedAsLoudAsTheOthersWithFadedEnds) {
  const Effects effects = playedEffects();
  for (const char* expected : {"hit", "Apple", "Break", "up", "KnifeHit", "Beep", "overPanel", "win"})
    EXPECT_TRUE(effects.played.contains(expected)) << expected << " was not played";

  float quietest = 0, loudest = -200;
  std::string quietestName, loudestName;
  const size_t fade = static_cast<size_t>(kFadeSeconds * engine::Clip::kSampleRate);
  for (const auto& [name, clip] : effects.clips) {
    SCOPED_TRACE(name);
    ASSERT_NE(clip, nullptr);
    const engine::Loudness loudness = engine::measure(*clip);
    EXPECT_LE(decibels(loudness.peak), kCeilingDb);
    EXPECT_EQ(loudness.samplesAtFullScale, 0);
    const float level = decibels(loudness.soundingRms);
    if (level < quietest) quietest = level, quietestName = name;
    if (level > loudest) loudest = level, loudestName = name;
    // Each end rises from silence: the first and last samples are zero and the first and last
    // two milliseconds stay well under the body of the sound.
    EXPECT_LT(std::fabs(clip->samples.front()), 1e-4f);
    EXPECT_LT(std::fabs(clip->samples.back()), 1e-4f);
    EXPECT_LT(peakOfStretch(*clip, 0, fade / 4), 0.5f * loudness.peak);
    EXPECT_LT(peakOfStretch(*clip, clip->samples.size() - fade / 4, clip->samples.size()), 0.5f * loudness.peak);
  }
  EXPECT_LE(loudest - quietest, kLoudnessSpreadDb)
      << loudestName << " at " << loudest << " dB, " << quietestName << " at " << quietest << " dB";
}
