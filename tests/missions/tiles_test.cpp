/*
 * Checks that the mission list agrees with the stored event number: which tile offers a claim,
 * which are locked or completed, how many ticks show and how far the current task has come. Some
 * tests set the event and reload or open the list; others change a stored value while it is open
 * and expect the next frame to show it.
 */
#include "MissionSteps.h"
#include "engine/ui/Button.h"

using engine::Prefs;

TEST(MissionList, TheHomeMenusMissionsControlOpensItAndItsCloseControlClosesIt) {
  PlaySession game;
  EXPECT_FALSE(isShown(game, kMissionList));
  pressAt(game, kMissionsButton);
  EXPECT_TRUE(isShown(game, kMissionList));
  pressAt(game, std::string(kMissionList) + "/Card/Close");
  EXPECT_FALSE(isShown(game, kMissionList));

  // Calls the control directly, not by a press at its place on the canvas, so whatever lies over
  // it while the list is open plays no part.
  auto* button = game.object(kMissionsButton)->getComponent<engine::ui::Button>();
  button->click();
  EXPECT_TRUE(isShown(game, kMissionList));
  button->click();
  EXPECT_FALSE(isShown(game, kMissionList)) << "the control closes the list too";
}

TEST(MissionList, EachTileShowsHowFarTheChainHasCome) {
  struct Case {
    int event;
    // Indexed from 0, so tile 1 is element 0.
    std::array<bool, 3> claim, locked, completed;
    // One tick for each event passed, so event 6 shows 5.
    int ticks;
  };
  PlaySession game;
  for (const Case& c : {Case{1, {false, false, false}, {false, true, true}, {false, false, false}, 0},
                        Case{2, {true, false, false}, {false, true, true}, {false, false, false}, 1},
                        Case{3, {false, false, false}, {false, false, true}, {true, false, false}, 2},
                        Case{5, {false, true, false}, {false, false, true}, {true, false, false}, 4},
                        Case{6, {false, false, false}, {false, false, false}, {true, true, false}, 5},
                        Case{9, {false, false, true}, {false, false, false}, {true, true, false}, 8},
                        Case{10, {false, false, false}, {false, false, false}, {true, true, true}, 9}}) {
    Prefs::setInt("Event", c.event);
    // Also leaves the list closed for the next round. The missions control toggles, so pressing it
    // with the list still open would not open it.
    reloadHome(game);
    EXPECT_EQ(ticksShown(), c.ticks) << "event " << c.event;
    pressAt(game, kMissionsButton);
    for (int tile = 1; tile <= 3; ++tile) {
      size_t i = static_cast<size_t>(tile - 1);
      EXPECT_EQ(isShown(game, claimPath(tile)), c.claim[i]) << "event " << c.event << ", tile " << tile;
      EXPECT_EQ(isShown(game, lockPath(tile)), c.locked[i]) << "event " << c.event << ", tile " << tile;
      EXPECT_EQ(isShown(game, completedPath(tile)), c.completed[i]) << "event " << c.event << ", tile " << tile;
    }
  }
}

TEST(MissionList, AnOpenListTakesInAPassedMissionAtOnce) {
  PlaySession game;
  pressAt(game, kMissionsButton);
  EXPECT_FALSE(isShown(game, claimPath(1)));
  Prefs::setInt("Stage", 4);
  // One frame both moves the event to 2 and updates the tile, without the list being reopened.
  game.harness().frames(1);
  EXPECT_EQ(storedEvent(), 2);
  EXPECT_TRUE(isShown(game, claimPath(1)));
  EXPECT_EQ(ticksShown(), 1);
}

TEST(MissionList, AClaimedTileOffersNoSecondClaim) {
  PlaySession game;
  Prefs::setInt("Event", 2);
  claimFromTheList(game, 1);
  pressAt(game, kPopUpClose);
  ASSERT_TRUE(isShown(game, completedPath(1)));
  EXPECT_FALSE(isShown(game, lockPath(2))) << "the next tile opened";
  pressAt(game, claimPath(1));
  game.harness().frames(1);
  EXPECT_FALSE(Mission::AdwatchDone) << "the completed mark lies over the claim button";
}

TEST(MissionList, TheCurrentTaskShowsHowFarItHasCome) {
  struct Case {
    int event;
    std::function<void()> progress;
    std::string row;  // tile and task
    std::string shows;
  };
  // Each value stays below its task's goal, so the chain does not move on while the list opens.
  // Events 2, 5 and 9 are left out because they wait for a claim and have no count to show.
  const std::vector<Case> cases = {
      {1, [] { Prefs::setInt("Stage", 2); }, "Mission1/Task1", "2/4"},
      {3, [] { Mission::KnifeContinuity = 3; }, "Mission2/Task1", "3/4"},
      {4, [] { Prefs::setInt("AIM", 1); }, "Mission2/Task2", "1/3"},
      {6, [] { Prefs::setInt("Ball", 37); }, "Mission3/Task1", "37/50"},
      {7, [] { Prefs::setInt("WAR", 2); }, "Mission3/Task2", "2/3"},
      {8, [] { Prefs::setInt("WOW", 0); }, "Mission3/Task3", "0/3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("event " + std::to_string(c.event));
    PlaySession game;
    Prefs::setInt("Event", c.event);
    // Runs after the session exists and the event is set, so the value lands in this session's
    // state.
    c.progress();
    pressAt(game, kMissionsButton);
    const std::string progress = std::string(kMissionList) + "/Card/" + c.row + "/Progress";
    ASSERT_TRUE(isShown(game, progress));
    EXPECT_EQ(textOf(game, progress), c.shows);
    int shownProgress = 0;
    // Counts by name alone, adding 1 for each match, so an unrelated object called Progress
    // elsewhere in the scene would break the check below.
    game.scene().forEachObject([&](engine::GameObject& object) { shownProgress += object.name == "Progress"; });
    EXPECT_EQ(shownProgress, 1) << "only the current task counts";
  }
}

TEST(MissionList, ProgressFollowsPlayWhileTheListIsOpen) {
  PlaySession game;
  Prefs::setInt("Event", 6);
  pressAt(game, kMissionsButton);
  const std::string progress = std::string(kMissionList) + "/Card/Mission3/Task1/Progress";
  EXPECT_EQ(textOf(game, progress), "0/50");
  Prefs::setInt("Ball", 12);
  // The open list picks up the new count within a single frame.
  game.harness().frames(1);
  EXPECT_EQ(textOf(game, progress), "12/50");
}
