/*
 * Checks when the loading screen is up and whether the frames that have it reach the screen.
 * watchLoading steps a session frame by frame and counts both; one test applies it to the launch,
 * the other to three reloads caused during play. The launch has to draw the screen for many
 * frames, while a later load may have it up only in frames that are not drawn.
 */
#include "support/FlowSteps.h"
#include "screens/WinPanel.h"

namespace {

const char* kLoading = "Canvas/LoadingScreen/Loading";

// What a run of frames showed of the loading screen: in how many frames it was up at the end of
// the frame, and in how many of those the frame reached the screen.
struct LoadingSeen {
  int framesShown = 0;
  int framesDrawnWithIt = 0;
};

LoadingSeen watchLoading(PlaySession& game, int frames) {
  LoadingSeen seen;
  for (int frame = 0; frame < frames; ++frame) {
    game.harness().frames(1);
    engine::GameObject* loading = game.object(kLoading);
    if (!loading || !loading->activeSelf()) continue;
    ++seen.framesShown;
    seen.framesDrawnWithIt += game.harness().app().drewThisFrame();
  }
  return seen;
}

}  // namespace

TEST(LoadingScreen, TheFirstLoadShowsItsTipForThreeSecondsOnScreen) {
  PlaySession game;
  const LoadingSeen seen = watchLoading(game, 240);
  EXPECT_GT(seen.framesDrawnWithIt, 150) << "the launch's loading screen is meant to be seen";
  EXPECT_FALSE(game.object(kLoading)->activeSelf());
}

TEST(LoadingScreen, LaterLoadsShowItForNoTimeAndNoFrameDrawsIt) {
  PlaySession game;
  game.harness().seconds(3.2f);
  game.play();

  struct Move {
    const char* name;
    std::function<void()> cause;
  };
  // The moves run in this order on one session, each from the state the one before it left.
  const std::vector<Move> moves = {
      {"next phase",
       [&] {
         throwWholePhase(game);
         game.harness().seconds(1.1f);
       }},
      {"restart after game over",
       [&] {
         failAThrow(game);
         game.harness().seconds(1.0f);
         game.manager().GameOverPanel->getComponent<WinPanel>()->OnClickRestart();
       }},
      {"next after a won stage",
       [&] {
         finishStage(game, 2);
         dismissPromotion(game);
         game.manager().WinPanel->getComponent<WinPanel>()->OnClickNext();
       }},
  };
  for (const Move& move : moves) {
    SCOPED_TRACE(move.name);
    // Read before the move, so a reload counts whether it comes within the move or in the watched
    // frames.
    const int loads = game.scene().loadCount();
    move.cause();
    // The loading screen has to come up within these 30 frames to be counted, so a move must not
    // run on past its own reload.
    const LoadingSeen seen = watchLoading(game, 30);
    ASSERT_GT(game.scene().loadCount(), loads) << "the move reloads the scene";
    EXPECT_GE(seen.framesShown, 1) << "the load still shows the loading screen, for no time";
    EXPECT_EQ(seen.framesDrawnWithIt, 0);
    EXPECT_TRUE(game.harness().app().drewThisFrame());
    game.harness().seconds(0.3f);
  }
}
