/*
 * Plays sounds in headless runs and checks them through isPlaying and through Audio::recording,
 * which lists the accepted plays with clip, game time and volume. Audio is reached statically and
 * is gone once the Harness is, so a test that plays builds its Harness first and then registers
 * clips with addClips. The sources can be created before that, because a clip is looked up by name
 * when it is played.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/Harness.h"

using namespace engine;
using testing_support::Harness;

namespace {

const Recipe kTick{.seconds = 0.1f, .layers = {tone(Wave::Square, 1200.0f, 0.1f)}};
const Recipe kBreak{.seconds = 0.5f, .layers = {filteredNoise(3000.0f, 400.0f, 0.5f)}};

// Plays a one-shot in the update of one chosen frame, and notes the game time it played at.
class PlaysOnFrame : public Behaviour<PlaysOnFrame> {
 public:
  explicit PlaysOnFrame(long frame) : frame_(frame) {}
  void update() override {
    // Equality with one frame number makes this play once, not on every later frame.
    if (Time::frameCount() != frame_) return;
    playedAt = Time::time();
    gameObject().getComponent<AudioSource>()->playOneShot("Tick");
    gameObject().getComponent<AudioSource>()->playOneShot("Break");
  }
  // Stays negative until the chosen frame, so a positive value proves that update got there.
  double playedAt = -1.0;

 private:
  long frame_;
};

// A failed ASSERT returns from this helper alone, which must therefore return void; the calling
// test goes on.
void addClips() {
  ASSERT_NE(Audio::current(), nullptr);
  ASSERT_TRUE(Audio::current()->clips().add("Tick", kTick));
  ASSERT_TRUE(Audio::current()->clips().add("Break", kBreak));
}

std::vector<std::string> recordedClips() {
  std::vector<std::string> names;
  for (const RecordedPlay& play : *Audio::recording()) names.push_back(play.clip);
  return names;
}

}  // namespace

TEST(AudioSource, AHeadlessRunRecordsEachPlayWithItsGameTimeAndVolume) {
  PlaysOnFrame* player = nullptr;
  Harness harness({[&](Scene& scene) {
    GameObject& board = scene.create("board");
    board.addComponent<AudioSource>("", 0.6f);
    player = &board.addComponent<PlaysOnFrame>(4);
  }});
  addClips();
  ASSERT_NE(Audio::recording(), nullptr);
  harness.frames(6);

  // Both overlapping one-shots are kept, in order, at the time of the frame that played them.
  const std::vector<RecordedPlay>& plays = *Audio::recording();
  // plays refers to the live list, so the play made further down shows up as its third entry.
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].clip, "Tick");
  EXPECT_EQ(plays[1].clip, "Break");
  EXPECT_GT(player->playedAt, 0.0);
  for (const RecordedPlay& play : plays) {
    EXPECT_EQ(play.time, player->playedAt);
    EXPECT_FLOAT_EQ(play.volume, 0.6f);
  }

  // Game time is the scaled clock: a slowed game records its own time.
  Time::setTimeScale(0.5f);
  double before = Time::time();
  AudioSource& source = *harness.scene().find("board")->getComponent<AudioSource>();
  source.invoke("play", 0.0f);
  // The clip is set after invoke and is still the one played, because the delayed call runs once
  // frames advance.
  source.clip = "Tick";
  harness.frames(2);
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_GT(plays[2].time, before);
  // At half speed a frame adds half of kFrameSeconds, so a play in the first frame lies between
  // before and a full frame after it; an unscaled clock would reach the full frame.
  EXPECT_LT(plays[2].time, before + Harness::kFrameSeconds);
}

TEST(AudioSource, PlayRestartsItsClipWhichSoundsForItsLengthUntilHidden) {
  Harness harness({[&](Scene& scene) { scene.create("target").addComponent<AudioSource>("Break"); }});
  addClips();
  AudioSource& source = *harness.scene().find("target")->getComponent<AudioSource>();
  EXPECT_FALSE(source.isPlaying());
  source.play();
  EXPECT_TRUE(source.isPlaying());
  harness.seconds(0.4f);
  EXPECT_TRUE(source.isPlaying());
  source.play();  // restarts: the clip's full length again from here
  harness.seconds(0.4f);
  EXPECT_TRUE(source.isPlaying());
  // This is 0.6 s after the restart, past the 0.5 s clip. The check before it came 0.8 s after the
  // first play, which would have ended without the restart.
  harness.seconds(0.2f);
  EXPECT_FALSE(source.isPlaying());

  source.play();
  source.playOneShot("Tick");
  EXPECT_TRUE(source.isPlaying());
  source.gameObject().setActive(false);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(recordedClips(), (std::vector<std::string>{"Break", "Break", "Break", "Tick"}));

  // A hidden source cannot start its clip (nothing would stop it), but a one-shot still rings out.
  Log::clearLines();
  source.play();
  source.playOneShot("Tick");
  EXPECT_EQ(Log::count(Log::Level::Warning, "its source on \"target\" is hidden"), 1);
  EXPECT_EQ(recordedClips().back(), "Tick");
  // Four plays came before, so five means the one-shot was recorded and the refused play was not.
  EXPECT_EQ(recordedClips().size(), 5u);
}

TEST(AudioSource, AClonePlaysItsOwnSoundWithTheOriginalsSettings) {
  Harness harness({[&](Scene& scene) { scene.create("knife").addComponent<AudioSource>("Break", 0.3f); }});
  addClips();
  GameObject& original = *harness.scene().find("knife");
  original.getComponent<AudioSource>()->play();

  GameObject& copy = harness.scene().instantiate(original);
  AudioSource& cloned = *copy.getComponent<AudioSource>();
  EXPECT_EQ(cloned.clip, "Break");
  EXPECT_FLOAT_EQ(cloned.volume, 0.3f);
  EXPECT_FALSE(cloned.isPlaying());
  EXPECT_TRUE(original.getComponent<AudioSource>()->isPlaying());

  // Hiding the clone stops nothing of the original's.
  copy.setActive(false);
  EXPECT_TRUE(original.getComponent<AudioSource>()->isPlaying());
}

TEST(AudioSource, AnUnknownOrMissingClipLogsOneErrorAndPlaysNothing) {
  Harness harness({[&](Scene& scene) { scene.create("menu").addComponent<AudioSource>("Clik"); }});
  addClips();
  AudioSource& source = *harness.scene().find("menu")->getComponent<AudioSource>();
  Log::clearLines();

  source.play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(Log::count(Log::Level::Error, "no clip named \"Clik\""), 1);
  source.playOneShot("Coin");
  EXPECT_EQ(Log::count(Log::Level::Error, "no clip named \"Coin\""), 1);
  source.clip.clear();
  source.play();
  EXPECT_EQ(Log::count(Log::Level::Error, "the source on \"menu\" has no clip"), 1);
  // Three mistakes, three lines in all: the total catches an extra message that the counts by text
  // would miss.
  EXPECT_EQ(Log::lines().size(), 3u);
  EXPECT_TRUE(Audio::recording()->empty());

  // A volume out of range is a mistake worth a line, and is brought into range.
  source.volume = 4.0f;
  // The source's own clip is empty by now, which does not matter to playOneShot as it is given a
  // name.
  source.playOneShot("Tick");
  EXPECT_EQ(Log::count(Log::Level::Warning, "volume of \"Tick\" must be from 0 to 1"), 1);
  ASSERT_EQ(Audio::recording()->size(), 1u);
  EXPECT_FLOAT_EQ(Audio::recording()->front().volume, 1.0f);
}

TEST(AudioSource, WithoutARunningApplicationThereIsNoAudioToReach) {
  {
    // The inner scope ends the Harness before the checks, so they see the state after an
    // application has gone.
    Harness harness({[](Scene&) {}});
  }
  EXPECT_EQ(Audio::current(), nullptr);
  EXPECT_EQ(Audio::recording(), nullptr);
}
