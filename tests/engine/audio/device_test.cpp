// The real back end, on SDL's dummy driver: a sound device that plays in real time to nowhere.
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// Long enough that nothing ends while a test looks at it.
const Recipe kLong{.seconds = 3.0f, .layers = {tone(Wave::Triangle, 330.0f, 3.0f)}};
// Must differ from kLong, because adding an equal recipe under a name already taken leaves the
// clip as it was.
const Recipe kOtherLong{.seconds = 3.0f, .layers = {tone(Wave::Saw, 110.0f, 3.0f)}};

class DeviceTest : public ::testing::Test {
 protected:
  // SDL reads its driver names from the environment when it opens, so they have to be set before a
  // test constructs its Audio. The final 1 overwrites a value that is already set. The log is
  // cleared here because it outlives each test and several tests count its lines from zero.
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Log::clearLines();
  }
};

}  // namespace

TEST_F(DeviceTest, OverlappingPlaysAllSoundOnTheirOwnChannels) {
  Audio audio(Audio::Output::Device);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // log.
  EXPECT_EQ(Log::lines().size(), 0u) << Log::lines().front().text;
  EXPECT_EQ(Audio::recording(), nullptr);
  ASSERT_TRUE(audio.clips().add("Hit", kLong));
  ASSERT_TRUE(audio.clips().add("Apple", kOtherLong));

  VoiceId hit = audio.play("Hit", 1.0f);
  VoiceId apple = audio.play("Apple", 0.5f);
  EXPECT_NE(hit, kNoVoice);
  EXPECT_NE(apple, hit);
  EXPECT_TRUE(audio.isPlaying(hit));
  EXPECT_TRUE(audio.isPlaying(apple));
  // Channel -1 asks SDL_mixer for the number of busy channels, which checks the real mixer rather
  // than Audio's own bookkeeping.
  EXPECT_EQ(Mix_Playing(-1), 2);

  // A burst of more plays than the first channels: none cuts another off.
  std::vector<VoiceId> burst;
  for (int i = 0; i < 40; ++i) burst.push_back(audio.play("Hit", 0.2f));
  // The two voices from before plus the 40 of the burst. A lower count would mean a play was
  // dropped or had taken over a busy channel.
  EXPECT_EQ(Mix_Playing(-1), 42);
  for (VoiceId voice : burst) EXPECT_TRUE(audio.isPlaying(voice));
  EXPECT_TRUE(audio.isPlaying(hit));

  audio.stop(apple);
  EXPECT_FALSE(audio.isPlaying(apple));
  EXPECT_EQ(Mix_Playing(-1), 41);
  EXPECT_EQ(Log::lines().size(), 0u);
}

TEST_F(DeviceTest, ReplacingAPlayingClipStopsItsOldSoundFirst) {
  Audio audio(Audio::Output::Device);
  ASSERT_TRUE(audio.clips().add("Win", kLong));
  VoiceId old = audio.play("Win", 1.0f);
  ASSERT_TRUE(audio.isPlaying(old));
  ASSERT_TRUE(audio.clips().add("Win", kOtherLong));
  VoiceId fresh = audio.play("Win", 1.0f);
  EXPECT_FALSE(audio.isPlaying(old));
  EXPECT_TRUE(audio.isPlaying(fresh));
  // Both recipes last three seconds, so a count of 1 means the old sound was stopped and did not
  // just run out.
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(DeviceTest, AnAudioSourceRestartsItsClipAndLayersItsOneShots) {
  testing_support::Harness harness({[](Scene& scene) { scene.create("board").addComponent<AudioSource>("Hit"); }});
  // Has to be constructed after the harness, otherwise the source would not play through this
  // object and the channel counts below would miss it.
  Audio device(Audio::Output::Device);  // the newest audio is the one components reach
  ASSERT_TRUE(device.clips().add("Hit", kLong));
  AudioSource& source = *harness.scene().find("board")->getComponent<AudioSource>();
  source.play();
  source.play();
  EXPECT_TRUE(source.isPlaying());
  // The second play() restarts the source's one voice, so two calls still take a single channel.
  EXPECT_EQ(Mix_Playing(-1), 1);
  source.playOneShot("Hit");
  source.playOneShot("Hit");
  EXPECT_EQ(Mix_Playing(-1), 3);
  source.gameObject().setActive(false);
  EXPECT_FALSE(source.isPlaying());
  // Of the three channels only the source's own voice stops with its object; the two one-shots
  // play on.
  EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(DeviceTest, AWindowedRunPlaysOnTheDeviceAndAHeadlessOneRecords) {
  testing_support::TempFolder data;
  // Each pass destroys its application at the end of the loop body, so the second run starts after
  // the first is gone and no current audio remains after the loop.
  for (bool headless : {false, true}) {
    Options options;
    options.headless = headless;
    options.dataDir = data.path();
    Application app(options, Game{[](Scene&) {}});
    Application::StartFailure failure;
    ASSERT_TRUE(app.start(failure)) << failure.message;
    ASSERT_NE(Audio::current(), nullptr);
    EXPECT_EQ(Audio::recording() != nullptr, headless);
  }
  EXPECT_EQ(Audio::current(), nullptr);
}

TEST_F(DeviceTest, WithoutADeviceTheRunIsSilentAfterOneWarning) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, with no audio opened yet
  // The block runs in a child process, so its changed driver name does not reach the other tests.
  // Expectations failing in there would not count here, so the results are folded into the exit
  // code: 0 only if both plays stayed silent and a single warning was logged. The last argument is
  // matched against what the child wrote to stderr.
  EXPECT_EXIT(
      {
        setenv("SDL_AUDIODRIVER", "nonexistent", 1);
        Log::clearLines();
        Audio audio(Audio::Output::Device);
        bool added = audio.clips().add("Lose", kLong);
        VoiceId voice = audio.play("Lose", 1.0f);
        audio.play("Lose", 1.0f);
        bool silent = added && voice == kNoVoice && !audio.isPlaying(voice) && Audio::recording() == nullptr;
        bool oneLine = Log::lines().size() == 1 && Log::count(Log::Level::Warning, "sound is off") == 1;
        std::exit(silent && oneLine ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "Warning: sound is off: no audio driver is available");
}

TEST_F(DeviceTest, VerboseRunsNameTheDeviceAndTheFormatItOpenedWith) {
  // Verbose is a process-wide switch and is needed only while the constructor opens the device, so
  // it is turned off again at once.
  Log::setVerbose(true);
  Audio audio(Audio::Output::Device);
  Log::setVerbose(false);
  // An assertion, because back() below needs at least one line.
  ASSERT_EQ(Log::count(Log::Level::Debug, "sound: "), 1);
  const std::string line = Log::lines().back().text;
  for (const char* part : {"dummy audio driver", "44100 Hz", "-bit", "2 channels", "512-frame buffer"})
    EXPECT_NE(line.find(part), std::string::npos) << part << " in: " << line;
}

TEST_F(DeviceTest, PausingHoldsEveryVoiceAndThoseStartedMeanwhile) {
  Audio audio(Audio::Output::Device);
  ASSERT_TRUE(audio.clips().add("Hit", kLong));
  const VoiceId before = audio.play("Hit", 1.0f);
  audio.setPaused(true);
  const VoiceId during = audio.play("Hit", 1.0f);
  // One voice was held by setPaused and the other was started while the pause was on; both must
  // count as paused.
  EXPECT_EQ(Mix_Paused(-1), 2);
  EXPECT_TRUE(audio.isPlaying(before)) << "a held voice goes on later";
  EXPECT_TRUE(audio.isPlaying(during));
  audio.setPaused(false);
  EXPECT_EQ(Mix_Paused(-1), 0);
  // Mix_Playing counts paused channels too, so it is the zero from Mix_Paused above that shows the
  // voices were let go.
  EXPECT_EQ(Mix_Playing(-1), 2);
}
