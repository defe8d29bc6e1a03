/*
 * Checks the small platform services: vibration, quitting, the package identifier and the
 * clipboard. Headless runs keep a record or a copy in memory, and the last test starts a windowed
 * application to see the same calls reach SDL instead.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

using namespace engine;
using testing_support::Harness;

TEST(Vibrate, AHeadlessRunRecordsEachDurationAndRefusesNonsense) {
  Harness harness({[](Scene&) {}});
  Platform::clearRecords();
  Log::clearLines();
  for (int milliseconds : {40, 1, 5000}) Platform::vibrate(milliseconds);
  // 0 and 5001 lie just outside the range whose ends, 1 and 5000, were accepted above.
  for (int milliseconds : {0, -20, 5001, 60000}) Platform::vibrate(milliseconds);
  EXPECT_EQ(Platform::records().vibrations, (std::vector<int>{40, 1, 5000}));
  EXPECT_EQ(Log::count(Log::Level::Error, "is outside 1 to 5000 ms"), 4);
  EXPECT_EQ(Log::count(Log::Level::Error, "vibrate: -20 ms"), 1);
}

TEST(Quit, AsksTheRunningApplicationToEnd) {
  Harness harness({[](Scene&) {}});
  EXPECT_FALSE(harness.app().quitRequested());
  Platform::quit();
  EXPECT_TRUE(harness.app().quitRequested());
  // With the application stopped, the same call has nothing to end and must only warn.
  harness.stop();

  Log::clearLines();
  Platform::quit();
  EXPECT_EQ(Log::count(Log::Level::Warning, "no application is running"), 1);
}

TEST(PackageId, IsTheDefaultUntilTheGameSetsAJavaPackageName) {
  // The game's definition names the default; a run of it sets it as the run begins.
  Game game{[](Scene&) {}};
  game.packageId = "com.example.tarvelo";
  // The run is over at once, yet the identifier it set stays.
  Harness{game}.stop();
  EXPECT_EQ(Platform::packageId(), "com.example.tarvelo");
  for (const char* good : {"com.studio.tarvelo", "org.example.knife_game2", "a.b"}) {
    EXPECT_TRUE(Platform::setPackageId(good)) << good;
    EXPECT_EQ(Platform::packageId(), good);
  }
  Log::clearLines();
  for (const char* bad :
       {"", "tarvelo", "com..game", "com.example.", ".com.example", "com.1game", "com.my-game", "com.example game"})
    EXPECT_FALSE(Platform::setPackageId(bad)) << bad;
  EXPECT_EQ(Log::count(Log::Level::Error, "is not a package identifier"), 8);
  // A refused identifier leaves the last good one in place.
  EXPECT_EQ(Platform::packageId(), "a.b");
  // The identifier outlives this test, so it is put back for those that follow.
  ASSERT_TRUE(Platform::setPackageId("com.example.tarvelo"));
}

TEST(Clipboard, AHeadlessRunKeepsTheTextInMemory) {
  Harness harness({[](Scene&) {}});
  Platform::setClipboard("Beat my score: 42 ✓");
  EXPECT_EQ(Platform::clipboard(), "Beat my score: 42 ✓");
  Platform::setClipboard("");
  EXPECT_EQ(Platform::clipboard(), "");
}

TEST(WindowedRun, ActsOnTheSystemInsteadOfRecording) {
  // SDL reads these variables when its subsystems start, so they are set before the application
  // does. The two drivers let a windowed run work without a display or a sound device.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing_support::TempFolder data;
  Options options;
  options.dataDir = data.path();
  options.verbose = true;
  Application app(options, Game{[](Scene&) {}});
  Application::StartFailure failure;
  ASSERT_TRUE(app.start(failure)) << failure.message;
  Platform::clearRecords();
  Log::clearLines();

  // SDL's clipboard, not the headless copy in memory.
  Platform::setClipboard("from the game");
  // SDL hands over a copy that the caller must release with SDL_free.
  char* system = SDL_GetClipboardText();
  EXPECT_STREQ(system, "from the game");
  SDL_free(system);
  EXPECT_EQ(Platform::clipboard(), "from the game");

  Platform::vibrate(30);
  EXPECT_TRUE(Platform::records().vibrations.empty());
  // Haptic devices can be counted only while this subsystem is up. SDL counts the starts, so the
  // matching quit below does not end it for another user. The log line is expected only on a
  // machine without such a device.
  SDL_InitSubSystem(SDL_INIT_HAPTIC);
  if (SDL_NumHaptics() == 0) {
    EXPECT_EQ(Log::count(Log::Level::Debug, "vibrate: no haptic device"), 1);
  }
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  EXPECT_EQ(Log::count(Log::Level::Error, ""), 0);
}
