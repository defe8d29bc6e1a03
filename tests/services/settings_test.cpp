/*
 * Checks how the settings are put together from up to three files: the shipped defaults, then the
 * player's file, then the one named with --settings, each laid over the result so far. Most tests
 * write small JSON files into a temporary folder, call loadSettings with them and compare both the
 * resulting values and the exact number of log lines. A table of refused inputs runs through one
 * parameterised test. The last tests cover how the files are found, from the command line, the
 * environment and a starting application.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ScopedVariable.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "support/ShippedAssets.h"
#include "layout/GameLayout.h"
#include "services/Settings.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using engine::Log::Level;
using testing_support::TempFolder;

namespace {

// The tests read the real shipped file, so a mistake in it fails here too.
const fs::path kDefaults = testing_support::shippedAssets() / "settings.json";

// Hands the path back so that a call can be used as an argument. The stream is a temporary that
// closes at the end of its statement, so the file is complete on return; binary mode keeps the
// bytes exactly as given.
fs::path writeFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

// The baseline the other results are compared with: defaults alone, with neither a player's file
// nor one from --settings.
Settings shipped() { return loadSettings(kDefaults, std::nullopt, std::nullopt); }

class SettingsFiles : public ::testing::Test {
 protected:
  // The log is shared by the whole process, and the tests count its lines, so what earlier tests
  // left has to go first.
  void SetUp() override { engine::Log::clearLines(); }
  fs::path write(const std::string& name, const std::string& text) { return writeFile(folder_.file(name), text); }

  TempFolder folder_;
};

}  // namespace

TEST_F(SettingsFiles, TheDefaultsHoldTheStorePageThePackageAndFiveGames) {
  Settings settings = shipped();
  EXPECT_TRUE(engine::Log::lines().empty());
  EXPECT_TRUE(settings.storeLink.starts_with("https://")) << settings.storeLink;
  EXPECT_EQ(settings.packageId, "com.example.tarvelo");
  ASSERT_EQ(settings.promotions.size(), 5u);
  for (size_t i = 0; i < settings.promotions.size(); ++i) {
    const Promotion& game = settings.promotions[i];
    // Icon names count from 1, so promotions[0] has "Promo_1". The next check makes sure that a
    // sprite of that name is shipped.
    EXPECT_EQ(game.icon, "Promo_" + std::to_string(i + 1));
    EXPECT_TRUE(fs::is_regular_file(testing_support::shippedAssets() / "sprites" / (game.icon + ".svg"))) << game.icon;
    EXPECT_FALSE(game.title.empty());
    EXPECT_FALSE(game.description.empty());
    EXPECT_TRUE(game.link.starts_with("https://")) << game.link;
  }
}

TEST_F(SettingsFiles, EachFileOverridesOnlyTheMembersItHolds) {
  const fs::path user = write("user.json", R"({
    "storeLink": "https://example.com/user",
    "promotions": [{"title": "Solo", "description": "One game.", "icon": "Promo_3", "link": "https://example.com/solo"}],
    "favouriteColour": "a member the game does not know"
  })");
  const fs::path chosen = write("chosen.json", R"({"storeLink": "https://example.com/chosen"})");
  const Settings defaults = shipped();

  const Settings byUser = loadSettings(kDefaults, user, std::nullopt);
  EXPECT_EQ(byUser.storeLink, "https://example.com/user");
  EXPECT_EQ(byUser.packageId, defaults.packageId);
  // A list replaces the earlier list as a whole: the player's single game takes the place of all
  // five defaults and is not added to them.
  EXPECT_EQ(byUser.promotions, (std::vector<Promotion>{{"Solo", "One game.", "Promo_3", "https://example.com/solo"}}));

  // Here each layer supplies one value: the store link comes from the chosen file, the games from
  // the player's file and the package from the defaults.
  const Settings byBoth = loadSettings(kDefaults, user, chosen);
  EXPECT_EQ(byBoth.storeLink, "https://example.com/chosen");
  EXPECT_EQ(byBoth.promotions, byUser.promotions) << "what --settings leaves out comes from the user's file";
  EXPECT_EQ(byBoth.packageId, defaults.packageId);

  // A missing file counts differently by its role: the player's own is optional and passes
  // silently, while the one from --settings earns a warning. The values are the defaults either
  // way.
  EXPECT_EQ(loadSettings(kDefaults, folder_.file("absent.json"), std::nullopt), defaults);
  EXPECT_TRUE(engine::Log::lines().empty()) << "unknown members and a player's missing file say nothing";
  EXPECT_EQ(loadSettings(kDefaults, std::nullopt, folder_.file("absent too.json")), defaults);
  EXPECT_EQ(engine::Log::count(engine::Log::Level::Warning, "absent too.json"), 1)
      << "a file named with --settings was meant to be there";
}

TEST_F(SettingsFiles, ARefusedMemberKeepsTheEarlierValueAndLeavesTheOthersOfItsFile) {
  const fs::path user = write("user.json", R"({"storeLink": "https://example.com/user"})");
  const fs::path chosen =
      write("chosen.json", R"({"storeLink": "http://example.com/plain", "packageId": "com.studio.other"})");
  const Settings settings = loadSettings(kDefaults, user, chosen);
  // The refused http link falls back to the layer just below, the player's link, and not all the
  // way to the shipped one.
  EXPECT_EQ(settings.storeLink, "https://example.com/user");
  EXPECT_EQ(settings.packageId, "com.studio.other");
  ASSERT_EQ(engine::Log::lines().size(), 1u);
  // The line has to name the member as well as the file, so that a player can find what to
  // correct.
  EXPECT_NE(engine::Log::lines()[0].text.find("\"storeLink\""), std::string::npos) << engine::Log::lines()[0].text;
  EXPECT_EQ(engine::Log::count(Level::Warning, chosen.string()), 1);
}

struct Refusal {
  const char* name;
  // A std::string and not a plain pointer, because one case has a NUL byte in the middle, where a
  // C string would end.
  std::string text;   // the player's file
  const char* named;  // what the line names besides the file: the member, or why the file is ignored
};

class RefusedSettings : public SettingsFiles, public ::testing::WithParamInterface<Refusal> {};

// As the player's own file, and as the file given with --settings over a player's file that
// still applies.
TEST_P(RefusedSettings, OneLineNamesTheFileAndTheMemberAndTheDefaultStays) {
  const Refusal& refusal = GetParam();
  const Settings defaults = shipped();
  const fs::path file = write("settings.json", refusal.text);
  const fs::path player = write("player.json", R"({"moreGame1": "https://example.com/player"})");
  // What the second round expects: the defaults plus the one member the player's file sets. It
  // proves that refusing the chosen file does not throw away the layer under it.
  Settings byThePlayer = defaults;
  byThePlayer.moreGame1 = "https://example.com/player";
  for (bool given : {false, true}) {
    const char* where = given ? "--settings" : "the player's file";
    // SetUp runs once for each test, not for each round, so the first round's line has to be
    // cleared here or the count below would be 2.
    engine::Log::clearLines();
    const Settings settings = given ? loadSettings(kDefaults, player, file) : loadSettings(kDefaults, file, std::nullopt);
    EXPECT_EQ(settings, given ? byThePlayer : defaults) << where;
    // Stops the test unless there is exactly one line, since lines()[0] is read next.
    ASSERT_EQ(engine::Log::lines().size(), 1u) << where;
    const std::string& line = engine::Log::lines()[0].text;
    EXPECT_EQ(engine::Log::count(Level::Warning, file.string()), 1) << where << ": " << line;
    EXPECT_NE(line.find(refusal.named), std::string::npos) << where << ": " << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
  }
}

namespace {

const std::string kGoodGame =
    R"({"title": "Fine", "description": "Fine.", "icon": "Promo_1", "link": "https://example.com/fine"})";

// A list of promoted games whose first is fine and whose second is `game`.
std::string withSecondGame(const std::string& game) { return R"({"promotions": [)" + kGoodGame + ", " + game + "]}"; }

}  // namespace

// Each Refusal becomes a test of its own, named by the function at the end, so the names have to
// be unique and free of spaces and punctuation. Every case holds one fault only, because the test
// expects one line. In NulByteThenMore the valid object is 40 bytes long, so the NUL after it is
// byte 41, counting from 1. The cases built with withSecondGame show that one bad game drops the
// whole list, including the good game before it.
INSTANTIATE_TEST_SUITE_P(
    Settings, RefusedSettings,
    ::testing::Values(
        Refusal{"CutOffJson", R"({"storeLink": "https://example.com/cut",)", "not valid JSON"},
        // A number no double holds, in a member the game does not know or in one it does: the
        // whole file is left out.
        Refusal{"NumberTooLarge", R"({"x": 1e400})", "a number too large"},
        Refusal{"NumberTooLargeInAKnownMember",
                R"({"storeLink": "https://example.com/big", "updateTimeoutSeconds": -1e400})", "a number too large"},
        Refusal{"NulByteThenMore", std::string(R"({"storeLink": "https://example.com/nul"})") + '\0' + R"({"x": 1})",
                "a NUL byte at byte 41"},
        Refusal{"TextAfterTheDocument", R"({"storeLink": "https://example.com/after"} {"x": 1})", "not valid JSON"},
        Refusal{"EmptyFile", "", "not valid JSON"},
        Refusal{"NoObject", R"(["https://example.com/list"])", "JSON object"},
        Refusal{"StoreLinkNumber", R"({"storeLink": 42})", "\"storeLink\""},
        Refusal{"StoreLinkHttp", R"({"storeLink": "http://example.com/tarvelo"})", "\"storeLink\""},
        Refusal{"StoreLinkFile", R"({"storeLink": "file:///etc/passwd"})", "\"storeLink\""},
        Refusal{"StoreLinkNoHost", R"({"storeLink": "https:///tarvelo"})", "\"storeLink\""},
        Refusal{"StoreLinkSpace", R"({"storeLink": "https://example.com/a b"})", "\"storeLink\""},
        Refusal{"PackageOnePart", R"({"packageId": "tarvelo"})", "\"packageId\""},
        Refusal{"PackagePartDigit", R"({"packageId": "com.1game"})", "\"packageId\""},
        Refusal{"PackageEmptyPart", R"({"packageId": "com..game"})", "\"packageId\""},
        Refusal{"PackageList", R"({"packageId": ["com", "game"]})", "\"packageId\""},
        Refusal{"MoreGameTitleEmpty", R"({"moreGame3Title": ""})", "\"moreGame3Title\""},
        Refusal{"MoreGameTitleTwoLines", R"({"moreGame3Title": "Lantern\nRun"})", "\"moreGame3Title\""},
        Refusal{"MoreGameTitleTooLong", R"({"moreGame3Title": "The Very Long Lantern Run"})", "\"moreGame3Title\""},
        Refusal{"MoreGameTitleNumber", R"({"moreGame3Title": 3})", "\"moreGame3Title\""},
        Refusal{"PromotionsObject", R"({"promotions": )" + kGoodGame + "}", "\"promotions\""},
        Refusal{"PromotionsEmpty", R"({"promotions": []})", "\"promotions\""},
        Refusal{"GameNoObject", withSecondGame(R"("Turbo")"), "\"promotions\""},
        Refusal{"GameNoLink", withSecondGame(R"({"title": "T", "description": "D", "icon": "Promo_2"})"),
                "\"promotions\""},
        Refusal{
            "GameTitleNumber",
            withSecondGame(R"({"title": 5, "description": "D", "icon": "Promo_2", "link": "https://example.com/t"})"),
            "\"promotions\""},
        Refusal{
            "GameHttpLink",
            withSecondGame(R"({"title": "T", "description": "D", "icon": "Promo_2", "link": "http://example.com/t"})"),
            "\"promotions\""},
        Refusal{
            "GameIconPath",
            withSecondGame(R"({"title": "T", "description": "D", "icon": "../Logo", "link": "https://example.com/t"})"),
            "\"promotions\""}),
    [](const ::testing::TestParamInfo<Refusal>& refusal) { return std::string(refusal.param.name); });

TEST_F(SettingsFiles, ADeeplyNestedMemberIsReadLikeAnyOther) {
  // 200,000 opening and as many closing brackets make 400,000 bytes, which stays below the 1 MiB
  // limit on a file. A reader that called itself for each level could run out of stack at such a
  // depth.
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  const fs::path file = write("deep.json", R"({"storeLink": "https://example.com/deep", "x": )" + deep + "}");
  EXPECT_EQ(loadSettings(kDefaults, file, std::nullopt).storeLink, "https://example.com/deep");
  EXPECT_TRUE(engine::Log::lines().empty());
}

TEST_F(SettingsFiles, AMemberOfTheWrongTypeIsLeftOutAloneAndItsNeighboursApply) {
  // Two of the four members have the wrong type. The text "5" is not converted to a number, while
  // the plain 20 is taken, so a refusal goes by the JSON type and not by what the text could mean.
  const fs::path file = write("mixed.json", R"({"storeLink": ["https://example.com/list"], "packageId": "com.studio.other",
                                                "updateConnectSeconds": "5", "updateTimeoutSeconds": 20})");
  const Settings settings = loadSettings(kDefaults, std::nullopt, file);
  EXPECT_EQ(settings.storeLink, shipped().storeLink);
  EXPECT_EQ(settings.packageId, "com.studio.other");
  EXPECT_EQ(settings.updateConnectSeconds, shipped().updateConnectSeconds);
  EXPECT_EQ(settings.updateTimeoutSeconds, 20.0f);
  EXPECT_EQ(engine::Log::count(Level::Warning, "\"storeLink\" is ignored: it is not a string"), 1);
  EXPECT_EQ(engine::Log::count(Level::Warning, "\"updateConnectSeconds\" is ignored: it is not a number"), 1);
  // One line for each refused member, although both are in the same file.
  EXPECT_EQ(engine::Log::lines().size(), 2u);
}

TEST_F(SettingsFiles, APathWithControlCharactersIsNamedOnOneLine) {
  // The content is a list and not an object, which forces a warning that has to print this awkward
  // file name.
  const fs::path file = write("bad\nError: forged\x1b[2K.json", "[]");
  EXPECT_EQ(loadSettings(kDefaults, file, std::nullopt), shipped());
  ASSERT_EQ(engine::Log::lines().size(), 1u);
  const std::string& line = engine::Log::lines()[0].text;
  // The newline comes out as \x0A and the escape character as \x1B, so a file name can neither
  // start a log line of its own nor send a control sequence to a terminal.
  EXPECT_NE(line.find("bad\\x0AError: forged\\x1B[2K.json"), std::string::npos) << line;
}

TEST_F(SettingsFiles, WhatIsNoSettingsFileIsIgnoredWithOneLine) {
  const fs::path folder = folder_.file("a folder");
  fs::create_directories(folder);
  // The 1 << 20 = 1,048,576 letters alone fill 1 MiB, and the JSON around them takes the file over
  // it. The document is otherwise well formed, so its size is the only reason to refuse it.
  const fs::path huge =
      write("huge.json", "{\"storeLink\": \"https://example.com/" + std::string(1 << 20, 'x') + "\"}");
  // One call covers both cases, with the folder in the player's place and the huge file in that of
  // --settings; each gets its own line.
  EXPECT_EQ(loadSettings(kDefaults, folder, huge), shipped());
  EXPECT_EQ(engine::Log::count(Level::Warning, folder.string() + "\" is ignored: it is not a file"), 1);
  EXPECT_EQ(engine::Log::count(Level::Warning, huge.string() + "\" is ignored: it is larger than 1 MiB"), 1);
  EXPECT_EQ(engine::Log::lines().size(), 2u);
}

TEST_F(SettingsFiles, WithoutTheDefaultsFileThereIsOneErrorAndNoLinks) {
  const fs::path missing = folder_.file("settings.json");
  const Settings settings = loadSettings(missing, std::nullopt, std::nullopt);
  // Without the defaults there is nothing to fall back on, so the result equals a
  // default-constructed Settings. This is logged as an error, where a bad file of the player's is
  // only a warning.
  EXPECT_EQ(settings, Settings{});
  EXPECT_EQ(engine::Log::count(Level::Error, missing.string()), 1);
  EXPECT_EQ(engine::Log::lines().size(), 1u);
}

TEST(SettingsOption, TheCommandLineNamesTheFile) {
  const engine::ParsedCommandLine parsed = engine::parseCommandLine({"--headless", "--settings", "mine.json"});
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.settingsFile, "mine.json");
  // The option as the last word has no file name after it, which has to give an error.
  EXPECT_NE(engine::parseCommandLine({"--settings"}).error, "");
  EXPECT_NE(engine::usage("tarvelo").find("--settings FILE"), std::string::npos);
}

TEST(UserSettingsFile, FollowsXdgConfigHomeOrElseHome) {
  struct Case {
    // In the two variables std::nullopt means unset, which differs from an empty string; in the
    // last member it means that no file is expected.
    std::optional<std::string> configHome;
    std::optional<std::string> home;
    std::optional<fs::path> file;
  };
  // Expected whenever XDG_CONFIG_HOME is unset, empty or relative and HOME is absolute. When HOME
  // is no absolute path either, there is no file at all.
  const fs::path underHome = "/home/player/.config/tarvelo/settings.json";
  for (const Case& c :
       {Case{"/config", "/home/player", "/config/tarvelo/settings.json"}, Case{std::nullopt, "/home/player", underHome},
        Case{"", "/home/player", underHome}, Case{"relative/config", "/home/player", underHome},
        Case{std::nullopt, std::nullopt, std::nullopt}, Case{"", "relative/home", std::nullopt}}) {
    // Both variables are set anew in each pass and restored at its end, so no case sees the values
    // of the one before, nor the environment of whoever runs the tests.
    ScopedVariable configHome("XDG_CONFIG_HOME", c.configHome);
    ScopedVariable home("HOME", c.home);
    EXPECT_EQ(userSettingsFile(), c.file) << c.configHome.value_or("(unset)") << ", " << c.home.value_or("(unset)");
  }
}

TEST(RunSettings, EveryRunLaysThePlayersFileAndThenItsOwnOverTheDefaults) {
  TempFolder config, data;
  // The player's file sets both members and the chosen one only the link, so the run below should
  // end with the chosen link and the player's package.
  writeFile(fs::path(config.path()) / "tarvelo" / "settings.json",
            R"({"storeLink": "https://example.com/user", "packageId": "com.player.game"})");
  const fs::path chosen = writeFile(config.file("chosen.json"), R"({"storeLink": "https://example.com/chosen"})");
  engine::Options options;
  options.headless = true;
  options.dataDir = data.path();
  options.settingsFile = chosen.string();
  {
    // The block ends the first run before the second begins. The application is declared after the
    // variable and so is destroyed first, while the environment is still the one it started with.
    ScopedVariable configHome("XDG_CONFIG_HOME", config.path());
    engine::Application app(options, tarvelo::gameDefinition());
    engine::Application::StartFailure failure;
    ASSERT_TRUE(app.start(failure)) << failure.message;
    EXPECT_EQ(Settings::current().storeLink, "https://example.com/chosen");
    EXPECT_EQ(Settings::current().packageId, "com.player.game");
    // The package also has to reach the platform, not just the settings object.
    EXPECT_EQ(engine::Platform::packageId(), "com.player.game");
  }
  // Nothing has created this folder, so the second run finds no player's file; with the option
  // reset below, only the defaults remain.
  ScopedVariable configHome("XDG_CONFIG_HOME", data.file("no config here"));
  options.settingsFile.reset();
  engine::Application app(options, tarvelo::gameDefinition());
  engine::Application::StartFailure failure;
  ASSERT_TRUE(app.start(failure)) << failure.message;
  EXPECT_EQ(Settings::current(), shipped()) << "a run keeps nothing of the files of the one before";
  EXPECT_EQ(engine::Platform::packageId(), "com.example.tarvelo");
}

TEST(RunSettings, OutsideARunningApplicationOnlyTheDefaultsCount) {
  // A precondition: an application still running would make this a different case.
  ASSERT_EQ(engine::Application::current(), nullptr);
  // No application has started here to say where the assets are, so the test names the folder
  // before the settings are loaded.
  engine::Platform::setAssetsFolder(testing_support::shippedAssets());
  TempFolder config;
  writeFile(fs::path(config.path()) / "tarvelo" / "settings.json", R"({"storeLink": "https://example.com/user"})");
  ScopedVariable configHome("XDG_CONFIG_HOME", config.path());
  loadRunSettings();
  // The player's file exists and the variable leads to it, yet its link must not appear, since no
  // application is running.
  EXPECT_EQ(Settings::current(), shipped());
}
