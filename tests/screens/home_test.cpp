/*
 * Checks what the player sees outside a throw: the home menu, the labels of the play screen, the
 * loading tip and the quit confirmation behind the Back key. Tests change Prefs and the
 * `calculation` statics, which outlive a scene load, then load the scene or step a few frames and
 * read the result by canvas path. The helpers record a failure for a path that finds no object.
 * Buttons are clicked through their component, without a pointer position, while key presses go
 * through the harness and need a frame to be handled.
 */
#include "support/PlaySession.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/loadingPanel.h"

using engine::GameObject;
using engine::Prefs;

namespace {

// A missing object fails the test and yields an empty text instead of a null access. An object
// that is found must carry a Text component.
std::string textAt(PlaySession& game, const std::string& path) {
  GameObject* object = game.object(path);
  EXPECT_NE(object, nullptr) << path;
  return object ? object->getComponent<engine::ui::Text>()->text : "";
}

// False for a missing object would satisfy an EXPECT_FALSE, so the null check records a failure of
// its own.
bool shown(PlaySession& game, const std::string& path) {
  GameObject* object = game.object(path);
  EXPECT_NE(object, nullptr) << path;
  return object && object->activeInHierarchy();
}

// The ASSERT leaves only this helper, so after a missing button the calling test still runs on.
void click(PlaySession& game, const std::string& path) {
  GameObject* object = game.object(path);
  ASSERT_NE(object, nullptr) << path;
  object->getComponent<engine::ui::Button>()->click();
}

}  // namespace

// The values are read back through Prefs with nothing set by the test, so they are the ones a
// first start writes, 20 apples and stage 1 among them.
TEST(Home, AFreshStoreShowsStageOneAndTheDefaults) {
  PlaySession game;
  EXPECT_EQ(Prefs::getInt("Apple"), 20);
  EXPECT_EQ(Prefs::getInt("Stage"), 1);
  EXPECT_EQ(Prefs::getString("currentKnife"), "Knife_13");
  EXPECT_EQ(Prefs::getInt("BackIndex"), 4);
  EXPECT_TRUE(Prefs::hasKey("isLogin"));
  EXPECT_EQ(calculation::Stage, 1);
  EXPECT_EQ(textAt(game, "Canvas/MenuPanel/Stage"), "Level 1");
  EXPECT_EQ(textAt(game, "Canvas/MenuPanel/Score"), "Overall_score 0");
  EXPECT_TRUE(shown(game, "Canvas/MenuPanel"));
  EXPECT_TRUE(shown(game, "Canvas/Hud/FreeHeart/freeHtYes"));
  EXPECT_FALSE(shown(game, "Canvas/Hud/FreeHeart/freeHtNo"));
  EXPECT_EQ(textAt(game, "Canvas/Hud/FreeHeart/lifeLeft"), "Free Heart");
  EXPECT_FALSE(shown(game, "Canvas/SignInPanel"));
}

// 2.9 s and 3.1 s bracket the three seconds. `loadingPanel::started` is static and keeps its value
// across the second load, which then shows no panel and leaves the tip text empty.
TEST(Home, TheFirstLoadShowsATipForThreeSecondsAndLaterLoadsNone) {
  PlaySession game;
  EXPECT_TRUE(shown(game, "Canvas/LoadingScreen/Loading"));
  EXPECT_FALSE(textAt(game, "Canvas/LoadingScreen/Loading/Tip").empty());
  game.harness().seconds(2.9f);
  EXPECT_TRUE(shown(game, "Canvas/LoadingScreen/Loading"));
  game.harness().seconds(0.2f);
  EXPECT_FALSE(shown(game, "Canvas/LoadingScreen/Loading"));
  EXPECT_TRUE(loadingPanel::started);

  engine::SceneManager::loadScene(0);
  game.harness().frames(3);
  EXPECT_FALSE(shown(game, "Canvas/LoadingScreen/Loading"));
  EXPECT_TRUE(textAt(game, "Canvas/LoadingScreen/Loading/Tip").empty());
}

TEST(Home, LabelsFollowTheStoreAndTheStageBeingPlayed) {
  PlaySession game;
  // The stored stage and the stage being played differ on purpose: the menu must show 10 from the
  // store and the play screen 3 from `calculation`, so a label reading the wrong one is caught.
  Prefs::setInt("Stage", 10);
  Prefs::setInt("overallscore", 57);
  Prefs::setInt("Apple", 345);
  calculation::Stage = 3;
  calculation::Phase = 2;
  engine::SceneManager::loadScene(0);
  game.harness().frames(2);
  EXPECT_EQ(textAt(game, "Canvas/MenuPanel/Stage"), "Level 10");
  EXPECT_EQ(textAt(game, "Canvas/MenuPanel/Score"), "Overall_score 57");
  EXPECT_EQ(textAt(game, "Canvas/Hud/PhaseIndicator/StageText"), "3");
  EXPECT_EQ(textAt(game, "Canvas/TopBar/AppleCount"), "345");
  EXPECT_EQ(textAt(game, "Canvas/Hud/OverallScore"), "57");
  GameObject* current = game.object("Canvas/Hud/PhaseIndicator/Phase2");
  EXPECT_EQ(current->transform.localScale.x, 2);
  EXPECT_EQ(current->getComponent<engine::ui::Image>()->colour(), (engine::Colour{1, 235 / 255.0f, 4 / 255.0f, 1}));
  EXPECT_EQ(game.object("Canvas/Hud/PhaseIndicator/Phase1")->transform.localScale.x, 1);
  // No scene load this time: the apple count has to follow the store within a frame.
  Prefs::setInt("Apple", 346);
  game.harness().frames(1);
  EXPECT_EQ(textAt(game, "Canvas/TopBar/AppleCount"), "346");
}

TEST(Home, AUsedFreeHeartShowsAsUsedForItsStageOnly) {
  PlaySession game;
  // The value 0 is deliberate, since the presence of the key marks the heart as used and not the
  // number under it.
  Prefs::setInt("7FreeLife", 0);
  for (int stage : {7, 8}) {
    calculation::Stage = stage;
    engine::SceneManager::loadScene(0);
    game.harness().frames(2);
    EXPECT_EQ(shown(game, "Canvas/Hud/FreeHeart/freeHtNo"), stage == 7) << stage;
    EXPECT_EQ(shown(game, "Canvas/Hud/FreeHeart/freeHtYes"), stage != 7) << stage;
    // After a load the caption reads the same for both stages, and only the two icons tell them
    // apart. "No life left" appears when the heart is used during play.
    EXPECT_EQ(textAt(game, "Canvas/Hud/FreeHeart/lifeLeft"), "Free Heart");
  }
}

TEST(Home, PlayStartsTheStageAndHidesTheMenu) {
  PlaySession game;
  click(game, "Canvas/MenuPanel/Play");
  EXPECT_FALSE(shown(game, "Canvas/MenuPanel"));
  EXPECT_EQ(game.manager().KnifeNum, 6);
  EXPECT_TRUE(game.target().isTurning());
}

TEST(BackKey, TogglesTheQuitConfirmation) {
  PlaySession game;
  game.harness().pressKey(engine::Key::Back);
  game.harness().frames(1);
  EXPECT_TRUE(shown(game, "Canvas/QuitPanel"));
  game.harness().pressKey(engine::Key::Back);
  game.harness().frames(1);
  EXPECT_FALSE(shown(game, "Canvas/QuitPanel"));
}

// Quitting only raises a request on the app, so the test can go on and read it.
TEST(BackKey, ConfirmingOnTheHomeMenuQuits) {
  PlaySession game;
  game.harness().pressKey(engine::Key::Back);
  game.harness().frames(1);
  click(game, "Canvas/QuitPanel/Card/Yes");
  EXPECT_TRUE(game.harness().app().quitRequested());
}

// The same Yes button acts by context: during play it must not request a quit but bring back the
// menu. The phase falls from 2 to 0 and `Playing` is cleared, while stage 4 is kept.
TEST(BackKey, ConfirmingDuringPlayReturnsHomeAtTheFirstPhase) {
  PlaySession game;
  calculation::Stage = 4;
  calculation::Phase = 2;
  game.play();
  game.harness().pressKey(engine::Key::Back);
  game.harness().frames(1);
  click(game, "Canvas/QuitPanel/Card/Yes");
  game.harness().frames(2);
  EXPECT_FALSE(game.harness().app().quitRequested());
  EXPECT_EQ(calculation::Phase, 0);
  EXPECT_FALSE(calculation::Playing);
  EXPECT_EQ(calculation::Stage, 4);
  EXPECT_TRUE(shown(game, "Canvas/MenuPanel"));
}

TEST(BackKey, CancelHidesTheConfirmation) {
  PlaySession game;
  game.harness().pressKey(engine::Key::Back);
  game.harness().frames(1);
  click(game, "Canvas/QuitPanel/Card/No");
  EXPECT_FALSE(shown(game, "Canvas/QuitPanel"));
}
