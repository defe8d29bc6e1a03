/*
 * Runs whole play sessions and checks the settings switches, the pausing of sound and the making
 * of clips. A switch is pressed by its object path, and the outcome is read from the stored
 * number, the indicator objects and, for sound, the soundManager flag. The restart tests open a
 * second session on the first one's data folder.
 */
#include <set>

#include "support/FlowSteps.h"
#include "audio/soundManager.h"
#include "engine/audio/Audio.h"

using engine::Prefs;

namespace {

const char* kSoundOn = "Canvas/SettingsPanel/Card/SoundRow/Switch/On";
const char* kSoundOff = "Canvas/SettingsPanel/Card/SoundRow/Switch/Off";
const char* kVibrationOff = "Canvas/SettingsPanel/Card/VibrationRow/Switch/Off";

bool shownSelf(PlaySession& game, const char* path) { return game.object(path)->activeSelf(); }

void openSettings(PlaySession& game) { game.object("Canvas/SettingsPanel")->setActive(true); }

// The name must match exactly, so each numbered hit clip has to be counted by itself.
int plays(const std::string& clip) {
  int count = 0;
  for (const auto& play : *engine::Audio::recording()) count += play.clip == clip;
  return count;
}

}  // namespace

TEST(SoundSwitch, AFreshStoreHasSoundAndVibrationOn) {
  PlaySession game;
  EXPECT_FALSE(soundManager::Mute);
  EXPECT_TRUE(shownSelf(game, kSoundOn));
  EXPECT_FALSE(shownSelf(game, kSoundOff));
  EXPECT_FALSE(shownSelf(game, kVibrationOff));
}

TEST(SoundSwitch, StaysOffAcrossARestartAndSilencesTheEffects) {
  PlaySession first;  // owns the data folder the restart opens again
  openSettings(first);
  pressAt(first, "Canvas/SettingsPanel/Card/SoundRow/Switch");
  EXPECT_EQ(Prefs::getInt("mute"), 1);
  EXPECT_TRUE(soundManager::Mute);
  EXPECT_FALSE(shownSelf(first, kSoundOn));
  EXPECT_TRUE(shownSelf(first, kSoundOff));
  // The first run is stopped before the second opens the same folder, so that two runs do not work
  // on one store.
  first.harness().stop();
  {
    PlaySession game(first.harness().dataDir(), 1);
    EXPECT_TRUE(soundManager::Mute) << "read when the sound manager is created";
    EXPECT_TRUE(shownSelf(game, kSoundOff));
    game.play();
    throwWholePhase(game);
    // A throw may sound any of the numbered hits, so only the sum shows that none was heard.
    int hits = plays("hit1") + plays("hit2") + plays("hit3") + plays("hit4");
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(plays("up"), 0);
    // This one play also shows that the recording was working, so the zeros above do not come from
    // an empty recording.
    EXPECT_EQ(plays("Break"), 1) << "the break's own sound ignores the switch";

    openSettings(game);
    pressAt(game, "Canvas/SettingsPanel/Card/SoundRow/Switch");
    EXPECT_EQ(Prefs::getInt("mute"), 0);
    EXPECT_FALSE(soundManager::Mute);
    EXPECT_TRUE(shownSelf(game, kSoundOn));
  }
}

TEST(VibrationSwitch, FollowsItsIndicatorAndStaysAcrossARestart) {
  PlaySession first;
  openSettings(first);
  pressAt(first, "Canvas/SettingsPanel/Card/VibrationRow/Switch");
  // The stored number means "off": 1 shows the Off indicator and 0, after the second press, hides
  // it.
  EXPECT_EQ(Prefs::getInt("Vabmute"), 1);
  EXPECT_TRUE(shownSelf(first, kVibrationOff));
  first.harness().stop();
  PlaySession game(first.harness().dataDir(), 1);
  EXPECT_TRUE(shownSelf(game, kVibrationOff));
  openSettings(game);
  pressAt(game, "Canvas/SettingsPanel/Card/VibrationRow/Switch");
  EXPECT_EQ(Prefs::getInt("Vabmute"), 0);
  EXPECT_FALSE(shownSelf(game, kVibrationOff));
}

TEST(SoundFocus, SoundHoldsWhileTheWindowIsInTheBackground) {
  PlaySession game;
  engine::Audio& audio = *engine::Audio::current();
  EXPECT_FALSE(audio.paused());
  game.harness().app().setFocus(false);
  // Checked between two unpaused states, so audio that was paused all along, or never resumed,
  // would fail.
  EXPECT_TRUE(audio.paused());
  game.harness().app().setFocus(true);
  EXPECT_FALSE(audio.paused());
}

TEST(SoundSynthesis, AHeadlessRunMakesOnlyTheClipsItPlays) {
  PlaySession game;
  engine::ClipLibrary& clips = engine::Audio::current()->clips();
  game.harness().seconds(1.0f);
  // Names are registered before any samples are made, so more than ten are known here while
  // madeCount is still 0.
  EXPECT_GT(clips.names().size(), 10u);
  EXPECT_EQ(clips.madeCount(), 0u) << "the home screen plays nothing";
  game.play();
  game.tap();
  game.harness().seconds(1.0f);
  // The set drops repeats: a clip played three times counts once. The sizes agree only if a clip
  // is made once at most and no unplayed one is made.
  std::set<std::string> played;
  for (const engine::RecordedPlay& play : *engine::Audio::recording()) played.insert(play.clip);
  ASSERT_FALSE(played.empty());
  EXPECT_EQ(clips.madeCount(), played.size());
}
