/*
 * Plays whole phases and checks what the last knife sets off: the break effect, the vibration, the
 * scene reload and the step to the next phase or stage. Phase, stage and score live in static
 * members of calculation and so outlast the reload, while Manager and the target must be fetched
 * again through the session afterwards. Phases count from 0, so phase 3 is the last of a stage.
 */
#include "support/PlaySession.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Platform.h"
#include "gameplay/Hit_LastFX.h"
#include "gameplay/PlayFieldGeometry.h"

using engine::Prefs;

TEST(Phase, IconRowShowsTheKnivesWaitingBehindTheOneInHand) {
  PlaySession game;
  game.play();  // stage 1, phase 0: 7 knives
  std::vector<bool> back, front;
  for (auto& image : game.manager().KnifeImageBack) back.push_back(image->activeSelf());
  for (auto& image : game.manager().KnifeImage) front.push_back(image->activeSelf());
  // With 7 knives the back row shows 7 icons and the front row 6, because the knife in hand is not
  // waiting.
  EXPECT_EQ(back, (std::vector<bool>{true, true, true, true, true, true, true, false, false}));
  EXPECT_EQ(front, (std::vector<bool>{true, true, true, true, true, true, false, false, false}));
  throwKnife(game);
  game.steps(2);
  // The row empties from its high end: the sixth icon goes out first and the fifth stays lit.
  EXPECT_FALSE(game.manager().KnifeImage[5]->activeSelf());
  EXPECT_TRUE(game.manager().KnifeImage[4]->activeSelf());
}

TEST(Phase, LastKnifeBreaksTheTargetAndTheNextPhaseLoads) {
  PlaySession game;
  game.play();
  clearTarget(game);
  // A pre-placed knife in the free part of the rim, where no throw of the phase lands.
  game.freezeTarget();
  engine::GameObject& preplaced = *game.target().KnifeStable[0];
  // Converts 60 degrees in the world to an angle on the target by taking off the target's own
  // turn. With the target at 20 degrees, the knife sits at 40 on it.
  float freeSpot = 60.0f - game.target().gameObject().transform.localEulerAngles.z;
  preplaced.transform.localPosition = geometry::aroundTarget(freeSpot, geometry::kStuckKnifeRadius);
  preplaced.transform.localEulerAngles.z = freeSpot;
  preplaced.setActive(true);
  throwWholePhase(game);
  EXPECT_EQ(calculation::GainKnifeByPhase, 7);
  EXPECT_EQ(calculation::score, 7);
  EXPECT_TRUE(game.manager().pause);
  EXPECT_TRUE(game.manager().Win);
  EXPECT_EQ(engine::Platform::records().vibrations, std::vector<int>{50});

  // Every stuck knife and fragment now hangs under the break effect and falls.
  engine::GameObject& effect = game.target().hit_LastFX->gameObject();
  // Three fragments, the seven thrown knives and the one placed above.
  EXPECT_EQ(effect.childCount(), 3u + 7u + 1u);
  for (size_t i = 0; i < effect.childCount(); ++i) {
    auto* body = effect.child(i).getComponent<engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr) << effect.child(i).name;
    EXPECT_EQ(body->gravityScale(), 1.0f) << effect.child(i).name;
  }
  int loadsBefore = game.scene().loadCount();
  // The reload is due between 1.15 and 1.25 seconds after the break, so this first wait must end
  // before it.
  game.harness().seconds(1.15f);
  EXPECT_EQ(game.scene().loadCount(), loadsBefore);
  game.harness().seconds(0.1f);
  EXPECT_EQ(game.scene().loadCount(), loadsBefore + 1);
  EXPECT_EQ(calculation::Phase, 1);
  EXPECT_TRUE(calculation::Playing);
  game.harness().frames(2);
  // Of the 5 knives one is already in hand, which leaves 4.
  EXPECT_EQ(game.manager().KnifeNum, 4) << "stage 1, phase 1 hands out 5 knives";
  EXPECT_FALSE(game.object("Canvas/MenuPanel")->activeSelf()) << "play resumes without the home screen";
  EXPECT_EQ(calculation::score, 7) << "the stage's score carries over";
  // The 7 points of the first phase plus the 5 of the second.
  EXPECT_EQ(calculation::TotalPointInLevel, 12);
}

TEST(Phase, TheFourthPhaseAdvancesTheStageAndStageHundredStays) {
  struct Case {
    int stage;
    int storedBefore;
    int stageAfter;
    int storedAfter;
  };
  // The stored stage rises only when the new stage passes it: going from 5 to 6 leaves a stored 9
  // alone, while going from 9 to 10 stores 10. Stage 100 starts over at phase 0.
  for (Case c : {Case{5, 9, 6, 9}, Case{9, 9, 10, 10}, Case{100, 100, 100, 100}}) {
    PlaySession game;
    Prefs::setInt("Stage", c.storedBefore);
    calculation::Stage = c.stage;
    calculation::Phase = 3;
    game.play();
    clearTarget(game);
    throwWholePhase(game);
    game.harness().seconds(1.25f);
    EXPECT_EQ(calculation::Stage, c.stageAfter) << c.stage;
    EXPECT_EQ(calculation::Phase, 0);
    EXPECT_EQ(Prefs::getInt("Stage"), c.storedAfter) << c.stage;
    EXPECT_TRUE(game.manager().WinPanel->activeSelf());
  }
}

TEST(Phase, PerfectPhaseShowsTheBanner) {
  PlaySession game;
  game.play();
  clearTarget(game);
  // The phase counts as perfect when no placed apple is left uncollected, so the total must match
  // the emptied target.
  calculation::TatalAppleByPhase = 0;  // the test took the placed apples off the target
  throwWholePhase(game);
  EXPECT_TRUE(game.manager().GreatPanel->activeSelf());
}

TEST(Phase, APhaseWithAMissedAppleIsNotPerfect) {
  PlaySession game;
  game.play();
  clearTarget(game);
  // One apple is counted but none is on the target, so it can never be collected.
  calculation::TatalAppleByPhase = 1;
  throwWholePhase(game);
  EXPECT_FALSE(game.manager().GreatPanel->activeSelf());
}

TEST(Phase, TheSpaceKeyBreaksTheTargetAtAnyMoment) {
  PlaySession game;
  game.play();
  game.harness().pressKey(engine::Key::Space);
  game.harness().frames(1);
  engine::GameObject& effect = game.target().hit_LastFX->gameObject();
  for (size_t i = 0; i < effect.childCount(); ++i) EXPECT_TRUE(effect.child(i).activeSelf());
  // Knives are still waiting, so the break alone must not pause the game or end the phase.
  EXPECT_FALSE(game.manager().pause) << "only a last knife ends the phase";
}

TEST(Phase, VibrationSwitchedOffSilencesTheBreak) {
  PlaySession game;
  Prefs::setInt("Vabmute", 1);
  game.play();
  // Calls the break directly, which saves playing a whole phase to reach it.
  game.target().hit_LastFX->OnHit_Last();
  EXPECT_TRUE(engine::Platform::records().vibrations.empty());
}
