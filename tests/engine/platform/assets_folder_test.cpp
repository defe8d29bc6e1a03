/*
 * Checks how a program finds its assets from the folder it lies in: in share beside that folder,
 * through an assets link in the folder itself, or where an environment variable points. The
 * fixture builds such trees in a temporary folder and passes the program's folder to findAssets by
 * hand. Success is read from the returned folder; a failure leaves it empty and explains itself in
 * an error of one line.
 */
#include "engine/platform/AssetsFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "support/TempFolder.h"

namespace fs = std::filesystem;
using engine::AssetsLookup;
using engine::FoundAssets;

namespace {

// In order: the folder's name under share, the variable that overrides the search, and the files a
// folder must hold to count as complete.
const AssetsLookup kLookup = {"knives", "ASSETS_FOLDER_TEST", {"settings.json", "sprites/Logo.svg"}};

// A prefix with the program in bin/, games/ or a build tree, and complete or partial assets.
class Installation : public ::testing::Test {
 protected:
  // A value left in the environment would outrank the folders the tests build, so it is removed
  // before each test, and again afterwards for the tests that set it.
  void SetUp() override { unsetenv(kLookup.overrideVariable.c_str()); }
  void TearDown() override { unsetenv(kLookup.overrideVariable.c_str()); }

  // Folders that exist already are no error, so a test may ask for the same path again.
  fs::path folder(const std::string& relative) {
    fs::path path = fs::path(temp_.path()) / relative;
    fs::create_directories(path);
    return path;
  }
  fs::path completeAssets(const std::string& relative) {
    fs::path assets = folder(relative);
    fs::create_directories(assets / "sprites");
    std::ofstream(assets / "settings.json") << "{}";
    std::ofstream(assets / "sprites" / "Logo.svg") << "<svg/>";
    return assets;
  }

  testing_support::TempFolder temp_;
};

}  // namespace

TEST_F(Installation, TheProgramFindsShareBesideBinOrGamesAndTheBuildTreeLink) {
  const fs::path installed = completeAssets("usr/share/knives");
  EXPECT_EQ(engine::findAssets(kLookup, folder("usr/bin")).folder, installed);
  EXPECT_EQ(engine::findAssets(kLookup, folder("usr/games")).folder, installed);

  const fs::path build = folder("build/release");
  // The result is compared with the path of the link, not with source/assets, so the link must be
  // returned unresolved.
  fs::create_directory_symlink(completeAssets("source/assets"), build / "assets");
  EXPECT_EQ(engine::findAssets(kLookup, build).folder, build / "assets");
}

TEST_F(Installation, MissingOrIncompleteAssetsAreOneLineNamingEveryPlaceLookedAt) {
  const fs::path bin = folder("opt/game/bin");
  struct Case {
    const char* what;
    std::vector<std::string> made;  // relative to the share folder
    std::string named;
  };
  // The first case makes no share folder at all; the other two each lack one required file. In the
  // last one the sprites folder exists, so looking for the folder alone would not be enough.
  const Case cases[] = {
      {"nothing installed", {}, "\"" + (fs::path(temp_.path()) / "opt/game/share/knives").string() + "\" is not a folder"},
      {"no settings", {"sprites/Logo.svg"}, "has no settings.json"},
      {"no logo", {"settings.json", "sprites/Other.svg"}, "has no sprites/Logo.svg"},
  };
  for (const Case& c : cases) {
    // Without this the files would add up: Logo.svg from the second case and settings.json from
    // the third would make a complete folder, and the search would succeed.
    fs::remove_all(fs::path(temp_.path()) / "opt/game/share");
    for (const std::string& entry : c.made) {
      const fs::path file = folder("opt/game/share/knives") / entry;
      fs::create_directories(file.parent_path());
      std::ofstream(file) << "x";
    }
    const FoundAssets found = engine::findAssets(kLookup, bin);
    EXPECT_TRUE(found.folder.empty()) << c.what;
    EXPECT_NE(found.error.find(c.named), std::string::npos) << c.what << ": " << found.error;
    EXPECT_NE(found.error.find((bin / "assets").string()), std::string::npos) << "the build-tree link is named too";
    EXPECT_NE(found.error.find("ASSETS_FOLDER_TEST"), std::string::npos) << found.error;
    EXPECT_EQ(found.error.find('\n'), std::string::npos) << found.error;
  }
}

TEST_F(Installation, TheEnvironmentOverridesTheInstalledFolderAndIsNeverSilentlyReplaced) {
  completeAssets("usr/share/knives");
  const fs::path chosen = completeAssets("elsewhere");
  setenv(kLookup.overrideVariable.c_str(), chosen.c_str(), 1);
  EXPECT_EQ(engine::findAssets(kLookup, folder("usr/bin")).folder, chosen);

  // A wrong override is reported, even though an installed folder would do.
  const fs::path broken = folder("broken");
  // The folder exists but is empty, and usr/share/knives is still complete, so a fallback to it
  // would show as a folder that is not empty.
  setenv(kLookup.overrideVariable.c_str(), broken.c_str(), 1);
  const FoundAssets found = engine::findAssets(kLookup, folder("usr/bin"));
  EXPECT_TRUE(found.folder.empty());
  EXPECT_NE(found.error.find(broken.string()), std::string::npos) << found.error;
  EXPECT_NE(found.error.find("ASSETS_FOLDER_TEST"), std::string::npos) << found.error;

  // An empty value counts as unset.
  setenv(kLookup.overrideVariable.c_str(), "", 1);
  EXPECT_FALSE(engine::findAssets(kLookup, folder("usr/bin")).folder.empty());
}

TEST(ProgramFolder, IsTheFolderOfTheRunningTestProgram) {
  // On Linux this link leads to the executable of the running process, which gives the answer
  // independently of the engine.
  const fs::path self = fs::read_symlink("/proc/self/exe");
  EXPECT_EQ(engine::programFolder(), self.parent_path());
}
