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

  auto* button = game.object(kMissionsButton)->getComponent<engine::ui::Button>();
  button->click();
  EXPECT_TRUE(isShown(game, kMissionList));
  button->click();
  EXPECT_FALSE(isShown(game, kMissionList)) << "the control closes the list too";
}

TEST(MissionList, EachTileShowsHowFarTheChainHasCome) {
  struct Case {
    int event;
    std::array<bool, 3> claim, locked, completed;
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
