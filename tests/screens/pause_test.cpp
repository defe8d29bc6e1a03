/*
 * Takes play sessions into and out of the pause and checks two things together: the pause panel's
 * own active flag and the time scale, which is shared state outside the scene. Play is mostly
 * reached through inPlay, and the pause is then opened by its button or by taking the focus away.
 * Leaving it by Resume, Home, a reload or the bot must bring the scale back to 1, unless the
 * promotion panel still holds time.
 */
#include "support/FlowSteps.h"
#include "audio/soundManager.h"
#include "autoplay/AutoPlayer.h"
#include "engine/core/Time.h"
#include "screens/PausePanel.h"
#include "screens/ScencManager.h"

using engine::Time::timeScale;

namespace {

const char* kPanel = "Canvas/Pause/PausePanel";
const char* kCard = "Canvas/Pause/PausePanel/Card";
const char* kPauseButton = "Canvas/Hud/PauseButton";

bool paused(PlaySession& game) { return game.object(kPanel)->activeSelf(); }
// Reads the object's own flag and not its parents', so a switch's mark can be checked while the
// panel around it is hidden.
bool shownSelf(PlaySession& game, const std::string& path) { return game.object(path)->activeSelf(); }

// In play of stage 1, past the launch's loading screen.
void inPlay(PlaySession& game) {
  game.harness().seconds(3.2f);
  game.play();
}

float targetAngle(PlaySession& game) { return game.target().gameObject().transform.localEulerAngles.z; }

}  // namespace

TEST(Pause, ItsButtonStopsGameTimeAndResumeLetsItRun) {
  PlaySession game;
  inPlay(game);
  pressAt(game, kPauseButton);
  ASSERT_TRUE(paused(game));
  EXPECT_EQ(timeScale(), 0.0f);
  // Sampled after the pause has opened, so the exact comparison below holds only if the target
  // does not turn at all in the second that follows.
  const float angle = targetAngle(game);
  const int knivesLeft = game.manager().KnifeNum;
  game.harness().press({540, 1700});  // the veil takes the tap that would throw
  game.harness().seconds(1.0f);
  EXPECT_EQ(targetAngle(game), angle) << "the target stands still";
  EXPECT_EQ(game.manager().KnifeNum, knivesLeft) << "and nothing is thrown";

  pressAt(game, std::string(kCard) + "/Resume");
  EXPECT_FALSE(paused(game));
  EXPECT_EQ(timeScale(), 1.0f);
  game.harness().seconds(0.3f);
  EXPECT_NE(targetAngle(game), angle);
}

TEST(Pause, HomeLeavesPlayForTheHomeScreenAsTheQuitConfirmationDoes) {
  PlaySession game;
  // Set before play starts, because play begins at the stage held here. Home must keep this 3
  // while it puts the phase, 1 by then, back to 0.
  calculation::Stage = 3;
  inPlay(game);
  throwWholePhase(game);
  game.harness().seconds(1.3f);  // into phase 1
  ASSERT_EQ(calculation::Phase, 1);
  game.harness().frames(3);
  pressAt(game, kPauseButton);
  pressAt(game, std::string(kCard) + "/Home");
  game.harness().frames(2);
  EXPECT_TRUE(game.object("Canvas/MenuPanel")->activeInHierarchy());
  EXPECT_FALSE(calculation::Playing);
  EXPECT_EQ(calculation::Phase, 0);
  EXPECT_EQ(calculation::Stage, 3);
  EXPECT_EQ(timeScale(), 1.0f);
}

TEST(Pause, LosingTheFocusOpensItDuringPlayOnly) {
  struct Case {
    const char* when;
    std::function<void(PlaySession&)> reach;
    bool opens;
  };
  // The two failed throws differ in the stored apples: with 500 the session stops at the continue
  // offer, which still counts as play, and with 0 it goes to game over, which does not. Only the
  // cases that count as play may open the pause.
  const std::vector<Case> cases = {
      {"home screen", [](PlaySession& game) { game.harness().seconds(3.2f); }, false},
      {"play", [](PlaySession& game) { inPlay(game); }, true},
      {"continue offer",
       [](PlaySession& game) {
         engine::Prefs::setInt("Apple", 500);
         inPlay(game);
         failAThrow(game);
       },
       true},
      {"game over",
       [](PlaySession& game) {
         inPlay(game);
         engine::Prefs::setInt("Apple", 0);
         failAThrow(game);
       },
       false},
      {"stage result",
       [](PlaySession& game) {
         game.harness().seconds(3.2f);
         finishStage(game, 1);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    // A fresh session for each case, since an opened pause or a finished stage would carry over
    // into the next one.
    PlaySession game;
    c.reach(game);
    game.harness().app().setFocus(false);
    game.harness().frames(1);
    EXPECT_EQ(paused(game), c.opens);
    EXPECT_EQ(timeScale(), c.opens ? 0.0f : 1.0f);
    // Getting the focus back must change nothing: a pause that opened stays up until it is
    // resumed, and one that did not open must not appear now.
    game.harness().app().setFocus(true);
    game.harness().frames(1);
    EXPECT_EQ(paused(game), c.opens) << "the pause waits for the player";
  }
}

TEST(Pause, AShareNeverEndsOnIt) {
  PlaySession game;
  game.harness().seconds(3.2f);
  // ShareText raises isProcessing, and while it is up a lost focus belongs to the share. Play is
  // started as well because a lost focus would otherwise open the pause here, so the test shows
  // that the flag is what holds it back. The returning focus clears the flag.
  game.manager().ShareText();
  UIManager::Instance->OnClickPlay();  // even with play under way while the share sheet is up
  game.harness().app().setFocus(false);  // the share sheet comes up over the game
  game.harness().frames(2);
  EXPECT_FALSE(paused(game));
  ASSERT_TRUE(game.manager().isProcessing);
  game.harness().app().setFocus(true);
  game.harness().frames(2);
  EXPECT_FALSE(game.manager().isProcessing) << "the share ended with the focus";
  EXPECT_FALSE(paused(game));
  EXPECT_EQ(timeScale(), 1.0f);
}

TEST(Pause, ItsSwitchesDriveTheSameIndicatorsAsTheSettings) {
  PlaySession game;
  inPlay(game);
  pressAt(game, kPauseButton);
  pressAt(game, std::string(kCard) + "/Sound");
  EXPECT_TRUE(soundManager::Mute);
  EXPECT_EQ(engine::Prefs::getInt("mute"), 1);
  EXPECT_TRUE(shownSelf(game, std::string(kCard) + "/Sound/Off"));
  // The settings panel is still hidden at this point, yet its mark has to change along with the
  // one just pressed.
  EXPECT_TRUE(shownSelf(game, "Canvas/SettingsPanel/Card/SoundRow/Switch/Off"));

  pressAt(game, std::string(kCard) + "/Vibration");
  EXPECT_EQ(engine::Prefs::getInt("Vabmute"), 1);
  EXPECT_TRUE(shownSelf(game, "Canvas/SettingsPanel/Card/VibrationRow/Switch/Off"));
  EXPECT_TRUE(shownSelf(game, std::string(kCard) + "/Vibration/Off"));

  // Switched back from the settings panel, the pause panel follows.
  pressAt(game, std::string(kCard) + "/Resume");
  // Opened directly rather than through the menu, since the session is in play.
  game.object("Canvas/SettingsPanel")->setActive(true);
  pressAt(game, "Canvas/SettingsPanel/Card/SoundRow/Switch");
  pressAt(game, "Canvas/SettingsPanel/Card/VibrationRow/Switch");
  game.object("Canvas/SettingsPanel")->setActive(false);
  pressAt(game, kPauseButton);
  EXPECT_FALSE(soundManager::Mute);
  EXPECT_FALSE(shownSelf(game, std::string(kCard) + "/Sound/Off"));
  EXPECT_FALSE(shownSelf(game, std::string(kCard) + "/Vibration/Off"));
}

TEST(Pause, ThePromotionPanelAndThePauseEachHoldTimeUntilBothAreGone) {
  // Both closing orders are tried, because a scale simply set back to 1 by whichever closes first
  // would let the game run under the one still open. The scale has to go 0, 0, 1 either way.
  for (bool promotionClosesFirst : {true, false}) {
    SCOPED_TRACE(promotionClosesFirst ? "promotion closed first" : "pause closed first");
    PlaySession game;
    inPlay(game);
    // Activating the object is enough to make the promotion hold time; no stage has to be finished
    // for it.
    game.manager().GameAd->setActive(true);
    game.harness().app().setFocus(false);  // the focus lost while the promotion is up
    game.harness().frames(1);
    game.harness().app().setFocus(true);
    ASSERT_TRUE(paused(game));
    EXPECT_EQ(timeScale(), 0.0f);
    auto closePromotion = [&] { game.manager().GameAd->setActive(false); };
    // The promotion panel lies over the pause and takes the presses.
    auto closePause = [&] { game.object("Canvas/Pause")->getComponent<PausePanel>()->OnClickResume(); };
    if (promotionClosesFirst) closePromotion(); else closePause();
    EXPECT_EQ(timeScale(), 0.0f) << "the other one still holds it";
    if (promotionClosesFirst) closePause(); else closePromotion();
    EXPECT_EQ(timeScale(), 1.0f);
  }
}

TEST(Pause, BackKeyStillTogglesTheQuitConfirmationOverIt) {
  PlaySession game;
  inPlay(game);
  pressAt(game, kPauseButton);
  // The quit confirmation opens on top and leaves by No. Closing it must give time back to the
  // pause beneath, not to the game, so the scale stays 0.
  game.harness().pressKey(engine::Key::Back);
  game.harness().frames(1);
  EXPECT_TRUE(game.object("Canvas/QuitPanel")->activeSelf());
  pressAt(game, "Canvas/QuitPanel/Card/No");
  EXPECT_FALSE(game.object("Canvas/QuitPanel")->activeSelf());
  EXPECT_TRUE(paused(game));
  EXPECT_EQ(timeScale(), 0.0f);
}

TEST(Pause, AReloadWhileItIsOpenLeavesGameTimeRunning) {
  PlaySession game;
  inPlay(game);
  game.harness().app().setFocus(false);
  game.harness().frames(1);
  ASSERT_TRUE(paused(game));
  game.harness().app().setFocus(true);
  calculation::Playing = true;
  // The reload replaces the scene while the pause holds time. The scale is not part of the scene,
  // so without a release it would stay at 0 in a new scene that shows no pause to resume.
  ScencManager::instance->ReStart();
  game.harness().frames(2);
  EXPECT_FALSE(paused(game));
  EXPECT_EQ(timeScale(), 1.0f);
}

TEST(Pause, TheAutoplayBotResumesIt) {
  PlaySession game;
  inPlay(game);
  engine::GameObject& bot = game.scene().create("AutoPlayer");
  bot.addComponent<AutoPlayer>();
  // Keeps the bot alive if its play makes the scene reload.
  game.scene().keepAcrossLoads(bot);
  game.harness().app().setFocus(false);
  game.harness().frames(1);
  game.harness().app().setFocus(true);
  ASSERT_TRUE(paused(game));
  // Game time stands still while the pause is open, so the bot has to act without waiting on it.
  game.harness().seconds(1.0f);
  EXPECT_FALSE(paused(game));
  EXPECT_EQ(timeScale(), 1.0f);
}
