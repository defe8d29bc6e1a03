/*
 * Finishes stages through finishStage and checks what the result panel shows, stores and leads to.
 * The optional callback of finishStage sets the counters before the last phase's knives are added,
 * which is how a test chooses the grade. From stored stage 4 on, the promotion comes up with the
 * result and stops time, so tests that press a control of the panel call dismissPromotion first.
 */
#include "support/FlowSteps.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "screens/WinPanel.h"

using engine::Prefs;

namespace {
int starsShown(PlaySession& game) {
  int shown = 0;
  for (const char* star : {"Star1", "Star2", "Star3"})
    shown += game.object(std::string("Canvas/WinPanel/Card/") + star)->activeSelf();
  return shown;
}
}  // namespace

TEST(ResultPanel, GradesTheStageAndStoresTheGrade) {
  struct Case {
    int knivesShort;  // below the stage's total knife score
    int applesShort;  // below the apples the stage placed
    int stars;
  };
  // Finishing gives one star, all knives a second and all apples a third, so one miss leaves 2 and
  // both leave 1.
  for (Case c : {Case{0, 0, 3}, Case{0, 1, 2}, Case{1, 0, 2}, Case{1, 1, 1}}) {
    PlaySession game;
    finishStage(game, 2, [&] {
      // With knivesShort 1 the total is 27, while the score goes from 18 to 26 with the last 8
      // knives. The panel then reads 26/27 and the star for the knives is lost.
      calculation::TotalPointInLevel = 5 + 7 + 6 + 8 + c.knivesShort;  // stage 2's four phases, and more
      calculation::score = 5 + 7 + 6;  // the last phase's 8 knives are still to come
      calculation::TotalAppleInLevel = 4 + c.applesShort;
      calculation::AppleNumber = 4;
    });
    ASSERT_TRUE(game.object("Canvas/WinPanel")->activeSelf());
    EXPECT_EQ(starsShown(game), c.stars);
    EXPECT_EQ(Prefs::getInt("StageStar2"), c.stars);
    EXPECT_EQ(textOf(game, "Canvas/WinPanel/Card/Knives/Value"), "26/" + std::to_string(26 + c.knivesShort));
    EXPECT_EQ(textOf(game, "Canvas/WinPanel/Card/Apples/Value"), "4/" + std::to_string(4 + c.applesShort));
    // The texts above still hold the old numbers, so the panel has to write them and work out the
    // grade before it clears the counters.
    EXPECT_EQ(calculation::score, 0) << "the panel clears the stage's counters";
    EXPECT_EQ(calculation::TotalPointInLevel, 0);
  }
}

TEST(ResultPanel, AReplayWithFewerStarsLowersTheGrade) {
  PlaySession game;
  Prefs::setInt("StageStar5", 3);
  Prefs::setInt("Stage", 10);
  // The negative score keeps the final count short of the stage's knives, which costs a star. The
  // stored 3 is then overwritten by 1: the grade is that of the latest play, not the best one.
  finishStage(game, 5, [] { calculation::score = -2; });
  EXPECT_EQ(Prefs::getInt("StageStar5"), 1);
  EXPECT_EQ(Prefs::getInt("Stage"), 10) << "a replay never lowers the highest stage";
}

TEST(ResultPanel, NextPlaysTheNextStageAndRestartTheSameOne) {
  PlaySession game;
  finishStage(game, 3);
  dismissPromotion(game);
  pressAt(game, "Canvas/WinPanel/Card/Next");
  game.harness().frames(2);
  EXPECT_EQ(calculation::Stage, 4);
  EXPECT_EQ(calculation::Phase, 0);
  EXPECT_FALSE(game.object("Canvas/MenuPanel")->activeSelf());
  // KnifeNum counts the knives left after the one in hand, so it is one below the phase's number.
  EXPECT_EQ(game.manager().KnifeNum, 5) << "stage 4, phase 0 has 6 knives";

  // Next has already taken the first session on to stage 4, so Restart is tried from a new one.
  PlaySession again;
  finishStage(again, 3);
  dismissPromotion(again);
  pressAt(again, "Canvas/WinPanel/Card/Restart");
  again.harness().frames(2);
  EXPECT_EQ(calculation::Stage, 3);
  EXPECT_EQ(again.manager().KnifeNum, 3) << "stage 3, phase 0 has 4 knives";
}

TEST(ResultPanel, HomeGoesBackToTheMenu) {
  PlaySession game;
  finishStage(game, 3);
  dismissPromotion(game);
  pressAt(game, "Canvas/WinPanel/Card/Home");
  game.harness().frames(2);
  EXPECT_FALSE(calculation::Playing);
  EXPECT_TRUE(game.object("Canvas/MenuPanel")->activeSelf());
  // The menu names the stage after the one just won: 3 finished gives Level 4.
  EXPECT_EQ(textOf(game, "Canvas/MenuPanel/Stage"), "Level 4");
}

TEST(ResultPanel, TheLastStageCompletesTheGameAndReplaysItself) {
  for (const char* control : {"Next", "Restart"}) {
    PlaySession game;
    Prefs::setInt("Stage", 100);
    finishStage(game, 100);
    WinPanel* results = game.object("Canvas/WinPanel")->getComponent<WinPanel>();
    EXPECT_EQ(results->win, 2);
    EXPECT_TRUE(game.object("Canvas/WinPanel/Card/wholecompleted")->activeSelf());
    EXPECT_GE(Prefs::getInt("StageStar100"), 1);
    // Completing the game unlocks the knives listed here, and each is stored under its overlay's
    // object name. Renaming such an object therefore changes its key.
    for (auto& overlay : results->KnifeToBeUnlocked) EXPECT_TRUE(Prefs::hasKey(overlay->name)) << overlay->name;
    dismissPromotion(game);
    pressAt(game, std::string("Canvas/WinPanel/Card/") + control);
    game.harness().frames(2);
    // Stage 100 is the last, so Next has no 101 to go to and does the same as Restart.
    EXPECT_EQ(calculation::Stage, 100) << control;
    EXPECT_EQ(game.manager().KnifeNum, 4) << control << ": stage 100, phase 0 has 5 knives";
  }
}

TEST(ResultPanel, PromotionFromStoredStageFourOnPausesTime) {
  for (int stored : {3, 4}) {
    PlaySession game;
    Prefs::setInt("Stage", stored);
    // Stage 2 is played in both rounds, which shows that the stored stage decides and not the one
    // just finished.
    finishStage(game, 2);
    // A promotion object that is not there counts as not promoted.
    bool promoted = game.manager().GameAd && game.manager().GameAd->activeSelf();
    EXPECT_EQ(promoted, stored >= 4) << stored;
    EXPECT_EQ(engine::Time::timeScale(), promoted ? 0.0f : 1.0f);
  }
}

TEST(ResultPanel, RateInvitationAfterStageFiveAndEveryTenthStage) {
  struct Case {
    int stage;
    int used;
    bool offered;
  };
  // Stages 5 and 15 fall on the rule and 6 does not. Stage 25 would, but the stored flag says the
  // invitation was already used.
  for (Case c : {Case{5, 0, true}, Case{6, 0, false}, Case{15, 0, true}, Case{25, 1, false}}) {
    PlaySession game;
    Prefs::setInt("RatePanelshow", c.used);
    finishStage(game, c.stage);
    EXPECT_EQ(game.object("Canvas/WinPanel/Card/RatePanel")->activeSelf(), c.offered) << c.stage;
  }
  // One press on Rate has to do three things: set the flag that stops later invitations, open a
  // single link and hide the invitation.
  PlaySession game;
  finishStage(game, 5);
  dismissPromotion(game);
  pressAt(game, "Canvas/WinPanel/Card/RatePanel/Rate");
  EXPECT_EQ(Prefs::getInt("RatePanelshow"), 1);
  EXPECT_EQ(engine::Platform::records().links.size(), 1u);
  EXPECT_FALSE(game.object("Canvas/WinPanel/Card/RatePanel")->activeSelf());
}
