// libcurl, SDL_mixer, SDL_image, SDL_ttf and fontconfig are opened at their first use. On a
// machine where one cannot be opened, the game says so in one line and plays on, without the
// update check, the sound, the sprites or the texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/ProgramRun.h"
#include "support/TempFolder.h"

using testing_support::runProgram;

namespace {

int count(const std::string& text, const std::string& fragment) {
  int found = 0;
  for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++found;
  return found;
}

// A folder the loader searches first, holding a file of the library's name that is no library.
std::string folderWithBrokenLibrary(const testing_support::TempFolder& folder, const std::string& soname) {
  const std::string libraries = folder.file("libraries");
  std::filesystem::create_directories(libraries);
  std::ofstream(libraries + "/" + soname) << "not a shared library\n";
  return libraries;
}

}  // namespace

TEST(MissingLibraries, WithoutLibcurlTheUpdateHostIsIgnoredInOneLineAndTheGameRuns) {
  testing_support::TempFolder folder;
  const std::string settings = folder.file("settings.json");
  std::ofstream(settings) << R"({"updateHost": "https://127.0.0.1:9"})";
  const testing_support::ProgramResult result = runProgram(
      {"--verbose", "--headless", "--frames", "30", "--data-dir", folder.file("data"), "--settings", settings},
      {{"LD_LIBRARY_PATH", folderWithBrokenLibrary(folder, "libcurl.so.4")}});
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(count(result.err, "the network library could not be loaded (" + folder.file("libraries/libcurl.so.4")), 1)
      << result.err;
  EXPECT_EQ(count(result.err, "\"updateHost\" is ignored"), 1) << result.err;
  EXPECT_EQ(count(result.err, "update check: no update host is set, so no check is made"), 1) << result.err;
  EXPECT_EQ(count(result.err, "Error"), 0) << result.err;
}

TEST(MissingLibraries, WithoutSdlMixerTheWindowedGameSaysSoundIsOffOnceAndPlaysOn) {
  testing_support::TempFolder folder;
  testing_support::ProgramRunOptions options;
  options.environment = {{"LD_LIBRARY_PATH", folderWithBrokenLibrary(folder, "libSDL2_mixer-2.0.so.0")},
                         {"SDL_VIDEODRIVER", "offscreen"},
                         {"SDL_AUDIODRIVER", "dummy"}};
  // A windowed run ends only when its player quits: still running after its first seconds, it played on.
  options.killAfter = std::chrono::seconds(3);
  const testing_support::ProgramResult result = runProgram({"--data-dir", folder.file("data")}, options);
  EXPECT_TRUE(result.killed) << "exit status " << result.exitStatus << ": " << result.err;
  EXPECT_EQ(count(result.err, "Warning: sound is off: the sound library could not be loaded (" +
                                  folder.file("libraries/libSDL2_mixer-2.0.so.0")),
            1)
      << result.err;
  EXPECT_EQ(count(result.err, "\n"), 1) << result.err;
}

// SDL_image, SDL_ttf and fontconfig are opened when a sprite or caption is missing from the disk
// cache: a screenshot on an empty cache needs them, and without one it is still drawn and saved,
// after one line that names the library.
TEST(MissingLibraries, WithoutARasteriserTheScreenshotIsDrawnAfterOneLineThatSaysWhy) {
  struct Case {
    const char* soname;
    const char* line;
  };
  const Case cases[] = {
      {"libSDL2_image-2.0.so.0", "Error: sprites cannot be drawn: the image library could not be loaded ("},
      {"libSDL2_ttf-2.0.so.0", "Error: texts cannot be drawn: the text library could not be loaded ("},
      {"libfontconfig.so.1", "Error: texts cannot be drawn: the font library could not be loaded ("},
  };
  for (const Case& missing : cases) {
    SCOPED_TRACE(missing.soname);
    testing_support::TempFolder folder;
    const std::string shot = folder.file("shot.png");
    const testing_support::ProgramResult result =
        runProgram({"--headless", "--frames", "2", "--data-dir", folder.file("data"), "--screenshot", shot},
                   {{"LD_LIBRARY_PATH", folderWithBrokenLibrary(folder, missing.soname)},
                    {"XDG_CACHE_HOME", folder.file("cache")}});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(count(result.err, missing.line + folder.file("libraries/") + missing.soname), 1) << result.err;
    EXPECT_EQ(count(result.err, "\n"), 1) << result.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(shot));
  }
}
