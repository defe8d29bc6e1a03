/*
 * Plays the real game to check two hooks: the advertisement object, which has to stay the same
 * single object through scene reloads, and the panel of eight other games, whose captions and
 * links come from the settings. The fixture points XDG_CONFIG_HOME at a temporary folder before a
 * test body runs. A test that wants settings of its own therefore writes them there first and
 * creates its PlaySession afterwards. Presses go in by canvas path, and the links they open are
 * read back from the platform's records.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "support/FlowSteps.h"
#include "ScopedVariable.h"
#include "engine/platform/Platform.h"
#include "services/AdManager.h"
#include "services/Settings.h"
#include "support/TempFolder.h"

using engine::GameObject;

namespace {

// The real game, with no player's settings file to change the links.
class AppHooks : public ::testing::Test {
 protected:
  testing_support::TempFolder config_;
  // Has to be declared after config_, whose path it takes. Members are destroyed in reverse order,
  // so the variable is restored before the folder object goes.
  ScopedVariable configHome_{"XDG_CONFIG_HOME", config_.path()};
};

std::vector<AdManager*> adHookObjects(engine::Scene& scene) {
  std::vector<AdManager*> found;
  scene.forEachObject(
      [&](GameObject& object) {
        if (auto* hooks = object.getComponent<AdManager>()) found.push_back(hooks);
      },
      true);
  return found;
}

}  // namespace

TEST_F(AppHooks, EachMoreGamesButtonShowsItsGamesTitleFromTheSettings) {
  // The file is written before the session starts, because its titles are expected on the panel
  // from the beginning. It sets only titles 3 and 8; the other six expected values are read from
  // the current settings.
  std::filesystem::create_directories(std::filesystem::path(config_.path()) / "tarvelo");
  std::ofstream(std::filesystem::path(config_.path()) / "tarvelo" / "settings.json")
      << R"({"moreGame3Title": "Lantern Run", "moreGame8Title": "Ünïcode Ölé 日本"})";
  PlaySession game;
  pressAt(game, "Canvas/MenuPanel/MoreGames");
  const Settings& settings = Settings::current();
  const std::vector<std::string> expected = {settings.moreGame1Title, settings.moreGame2Title, "Lantern Run",
                                             settings.moreGame4Title, settings.moreGame5Title, settings.moreGame6Title,
                                             settings.moreGame7Title, "Ünïcode Ölé 日本"};
  for (int button = 1; button <= 8; ++button) {
    const std::string caption = textOf(game, "Canvas/More_game/Card/OpenGame" + std::to_string(button) + "/Caption");
    // Buttons count from 1 and the list from 0, so button 3 is compared with expected[2], "Lantern
    // Run".
    EXPECT_EQ(caption, expected[static_cast<size_t>(button - 1)]) << button;
    // The comparison above would also accept an empty or placeholder title, as long as the
    // settings held the same one.
    EXPECT_FALSE(caption.empty() || caption.starts_with("Game ")) << button;
  }
}

TEST_F(AppHooks, TheAdHookObjectOfTheFirstLoadIsTheOneLeftAfterFiveReloads) {
  PlaySession game;
  ASSERT_EQ(adHookObjects(game.scene()).size(), 1u);
  AdManager* first = AdManager::Instance.get();
  ASSERT_NE(first, nullptr);
  for (int reload = 0; reload < 5; ++reload) {
    engine::SceneManager::loadScene(0);
    game.harness().frames(2);
  }
  // The first load counts as well: 1 + 5 reloads = 6.
  EXPECT_EQ(game.scene().loadCount(), 6);
  // Comparing the whole list checks number and identity together: a second object would make it
  // longer, and a replacement would have another address.
  EXPECT_EQ(adHookObjects(game.scene()), std::vector<AdManager*>{first});
  EXPECT_EQ(AdManager::Instance.get(), first);
  EXPECT_TRUE(AdManager::IsInitialized);

  // The earn-apples hook of the game manager reaches it, and no advertisement is shown.
  GameObject& panel = *game.object("Canvas/EarnPanel");
  panel.setActive(true);
  game.manager().onClickGetcoin(panel);
  game.harness().frames(1);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_TRUE(engine::Platform::records().links.empty());
}

TEST_F(AppHooks, EachMoreGamesButtonOpensItsOwnGameAndTheCloseControlHidesThePanel) {
  PlaySession game;
  pressAt(game, "Canvas/MenuPanel/MoreGames");
  ASSERT_TRUE(game.object("Canvas/More_game")->activeSelf());
  for (int button = 1; button <= 8; ++button) pressAt(game, "Canvas/More_game/Card/OpenGame" + std::to_string(button));

  const Settings& links = Settings::current();
  const std::vector<std::string> expected = {links.moreGame1, links.moreGame2, links.moreGame3, links.moreGame4,
                                             links.moreGame5, links.moreGame6, links.moreGame7, links.moreGame8};
  // Links are recorded in the order of the presses, so two swapped buttons fail here.
  EXPECT_EQ(engine::Platform::records().links, expected);
  // Without eight distinct links, two buttons sharing one could be swapped unnoticed by the
  // comparison above.
  EXPECT_EQ(std::set<std::string>(expected.begin(), expected.end()).size(), 8u) << "eight different games";
  for (const std::string& link : expected) EXPECT_TRUE(link.starts_with("https://example.com/")) << link;
  EXPECT_TRUE(game.object("Canvas/More_game")->activeSelf()) << "opening a game leaves the panel up";

  pressAt(game, "Canvas/More_game/Card/Close");
  EXPECT_FALSE(game.object("Canvas/More_game")->activeSelf());
}
