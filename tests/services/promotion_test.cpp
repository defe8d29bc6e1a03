/*
 * Checks the promotion panel inside the running game: while it shows, game time stands still, and
 * however it is hidden, time goes on. The tests switch the panel's object on, read what it
 * displays, and compare that with the promotions in the settings, the time scale, the recorded
 * links and the log. Tests that press a control or watch the target first play past the loading
 * screen. The last test draws the scene offscreen to see what lies on top.
 */
#include <functional>
#include <set>

#include "support/PlaySession.h"
#include "ScopedVariable.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "layout/Palette.h"
#include "services/GameAd.h"
#include "services/Settings.h"
#include "support/OffscreenRenderer.h"
#include "support/TempFolder.h"

using engine::GameObject;
using engine::Time::timeScale;

namespace {

// The real game, with no player's settings file to change what it promotes.
class PromotionPanel : public ::testing::Test {
 protected:
  testing_support::TempFolder config_;
  ScopedVariable configHome_{"XDG_CONFIG_HOME", config_.path()};
};

GameObject& panel(PlaySession& game) { return *game.manager().GameAd; }

// Starts play and waits out the first load's loading screen, which lies over everything.
void playPastTheLoadingScreen(PlaySession& game) {
  game.play();
  // The wait is a fixed time, so the check below confirms that the loading screen has really gone.
  game.harness().seconds(3);
  ASSERT_FALSE(game.object("Canvas/LoadingScreen/Loading")->activeInHierarchy());
}

float targetAngle(PlaySession& game) { return game.target().gameObject().transform.localEulerAngles.z; }

void pressAt(PlaySession& game, const std::string& path) {
  GameObject* element = game.object(path);
  // A failed ASSERT returns from this helper only: it prevents the null dereference below, while
  // the calling test runs on and is reported as failed.
  ASSERT_NE(element, nullptr) << path;
  // The press is made at a point of the canvas, not on the element itself, so the element has to
  // be uncovered at its centre.
  game.harness().press(engine::ui::canvasRect(*element).centre());
  game.harness().frames(1);
}

// Which game of the settings the panel shows, after checking that its icon, title and
// description all belong to that one game; -1 when it shows none of them.
int shownGame(PlaySession& game) {
  const std::string& title = game.object("Canvas/GameAd/Card/Title")->getComponent<engine::ui::Text>()->text;
  const auto& games = Settings::current().promotions;
  // The title is the key: the first game with the displayed title decides the index. A wrong icon
  // or description then fails the test but still returns that index.
  for (size_t i = 0; i < games.size(); ++i) {
    if (games[i].title != title) continue;
    EXPECT_EQ(game.object("Canvas/GameAd/Card/Icon")->getComponent<engine::ui::Image>()->sprite, games[i].icon);
    EXPECT_EQ(game.object("Canvas/GameAd/Card/Description")->getComponent<engine::ui::Text>()->text,
              games[i].description);
    return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

TEST_F(PromotionPanel, ShowingItStopsGameTimeAndTheTarget) {
  PlaySession game;
  playPastTheLoadingScreen(game);
  const float before = targetAngle(game);
  game.harness().frames(3);
  // Without this check, a target that never turns at all would pass the standstill test below.
  ASSERT_NE(targetAngle(game), before) << "the target turns during play";

  panel(game).setActive(true);
  EXPECT_EQ(timeScale(), 0.0f);
  const float stopped = targetAngle(game);
  game.harness().seconds(1);
  EXPECT_EQ(targetAngle(game), stopped);
}

TEST_F(PromotionPanel, ItsButtonOpensTheGameShownAndTimeGoesOn) {
  PlaySession game;
  playPastTheLoadingScreen(game);
  panel(game).setActive(true);
  const int shown = shownGame(game);
  // This has to be an ASSERT, since the value indexes the promotions below and -1 would be out of
  // range.
  ASSERT_GE(shown, 0);

  pressAt(game, "Canvas/GameAd/Card/Play");
  // Comparing the whole list also proves that the press opened one link and no more.
  EXPECT_EQ(engine::Platform::records().links, std::vector<std::string>{Settings::current().promotions[shown].link});
  EXPECT_FALSE(panel(game).activeSelf());
  EXPECT_EQ(timeScale(), 1.0f);
  const float resumed = targetAngle(game);
  game.harness().frames(3);
  EXPECT_NE(targetAngle(game), resumed);
}

TEST_F(PromotionPanel, HidingItAnyOtherWayLetsTimeGoOnAndOpensNothing) {
  // Each entry pairs a label for the failure messages with the action that hides the panel. The
  // loop gives each action a new session, so none starts from what another left behind.
  const std::vector<std::pair<const char*, std::function<void(PlaySession&)>>> ways = {
      {"the close control", [](PlaySession& game) { pressAt(game, "Canvas/GameAd/Card/Close"); }},
      {"hiding its object", [](PlaySession& game) { panel(game).setActive(false); }},
      {"hiding the whole canvas", [](PlaySession& game) { game.object("Canvas")->setActive(false); }},
      {"a scene reload",
       [](PlaySession& game) {
         engine::SceneManager::loadScene(0);
         game.harness().frames(1);
       }},
  };
  for (const auto& [way, hide] : ways) {
    PlaySession game;
    playPastTheLoadingScreen(game);
    panel(game).setActive(true);
    // Time has to be stopped first, or a scale of 1 after hiding would prove nothing.
    ASSERT_EQ(timeScale(), 0.0f) << way;
    hide(game);
    EXPECT_EQ(timeScale(), 1.0f) << way;
    // Asks for the state in the hierarchy, because one of the ways hides the canvas around the
    // panel and not the panel itself.
    EXPECT_FALSE(panel(game).activeInHierarchy()) << way;
    EXPECT_TRUE(engine::Platform::records().links.empty()) << way;
  }
}

TEST_F(PromotionPanel, EachShowPicksOneGameAtRandomWithItsOwnIconTitleAndDescription) {
  std::set<int> picked;
  // Fixed seeds make the 5 x 3 = 15 picks repeatable, so the lower bound on different games below
  // cannot fail by chance from run to run.
  for (std::uint64_t seed : {1, 2, 3, 4, 5}) {
    PlaySession game(seed);
    for (int show = 0; show < 3; ++show) {
      panel(game).setActive(true);
      const int shown = shownGame(game);
      EXPECT_GE(shown, 0) << "seed " << seed << ", show " << show;
      picked.insert(shown);
      panel(game).setActive(false);
    }
  }
  EXPECT_GE(picked.size(), 3u) << "the pick changes from show to show";
}

TEST_F(PromotionPanel, IconsBeyondTheSettingsGamesAreNeverPicked) {
  PlaySession game;
  GameAd& ad = *panel(game).getComponent<GameAd>();
  // The list grows to 40 icons, far more than there are games. If the pick ranged over all the
  // icons, an index such as 17 would have no game behind it, and twenty shows would almost surely
  // hit one.
  ad.Icons.resize(40, "Promo_1");
  const int games = static_cast<int>(Settings::current().promotions.size());
  engine::Log::clearLines();
  for (int show = 0; show < 20; ++show) {
    panel(game).setActive(true);
    EXPECT_GE(shownGame(game), 0) << "show " << show;
    panel(game).setActive(false);
  }
  // Twenty matching warnings among twenty lines in total: one for each show and nothing else in
  // the log.
  EXPECT_EQ(engine::Log::count(engine::Log::Level::Warning, "picks among the first " + std::to_string(games)), 20);
  EXPECT_EQ(engine::Log::lines().size(), 20u);
}

TEST_F(PromotionPanel, WithNothingToPromoteItStaysHiddenAndTimeGoesOn) {
  PlaySession game;
  playPastTheLoadingScreen(game);
  panel(game).getComponent<GameAd>()->Icons.clear();
  engine::Log::clearLines();
  panel(game).setActive(true);
  // No frame has run since the panel was switched on, so it has to hide itself within that very
  // call.
  EXPECT_FALSE(panel(game).activeSelf());
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_EQ(engine::Log::count(engine::Log::Level::Warning, "the promotion panel has nothing to promote"), 1);
  EXPECT_EQ(engine::Log::lines().size(), 1u);
}

TEST_F(PromotionPanel, ItIsDrawnOverTheResultPanelAndTheGameOverScreen) {
  testing_support::OffscreenRenderer screen;
  screen.renderer().setOverlay(engine::ui::drawCanvas);
  const testing_support::Pixel green = testing_support::Pixel::of(palette::kGreen);
  for (const char* outcome : {"Canvas/WinPanel", "Canvas/GameOverPanel"}) {
    PlaySession game;
    playPastTheLoadingScreen(game);
    game.object(outcome)->setActive(true);
    game.harness().frames(30);
    // The left end of the promotion's button, clear of its caption.
    const engine::ui::Rect button = engine::ui::canvasRect(*game.object("Canvas/GameAd/Card/Play"));
    // The spot is 40 canvas units in from the left edge at half height; for a button starting at x
    // = 100 that is x = 140.
    const engine::Vec2 spot{button.x + 40, button.centre().y};
    // The spot must not be green beforehand, or the outcome screen's own colour could pass for the
    // promotion's button in the second picture.
    EXPECT_FALSE(screen.draw(game.scene()).atCanvas(spot).near(green)) << outcome;

    panel(game).setActive(true);
    game.harness().frames(1);
    EXPECT_TRUE(screen.draw(game.scene()).atCanvas(spot).near(green)) << outcome;
  }
}
