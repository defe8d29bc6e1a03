/*
 * Plays out what can follow a failed throw: a paid or free continue, the countdown that declines
 * by itself, the game-over screen and the offer to skip the stage. A test sets the balance in
 * Prefs and the stage in `calculation`, starts play, fails a throw and then presses controls by
 * their canvas paths. The balance has to be set before the failure, because it decides whether a
 * continue is offered or the game is over at once. `calculation` and Prefs outlive a scene load,
 * so some tests change them and load the scene again instead of playing their way there.
 */
#include "support/FlowSteps.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "screens/FillTimmer.h"

using engine::GameObject;
using engine::Prefs;

namespace {
bool offerShown(PlaySession& game) { return game.manager().FillTimmer->activeSelf(); }
bool gameOverShown(PlaySession& game) { return game.manager().GameOverPanel->activeSelf(); }
}  // namespace

// The first offer costs twice the stage, 2 * 5 = 10, and leaves 90 of 100 apples. The second costs
// 20, read from `Apple_Over`, which holds the price of the current offer.
TEST(ContinueOffer, PriceDoublesForASecondOfferInTheSameStage) {
  PlaySession game;
  Prefs::setInt("Apple", 100);
  calculation::Stage = 5;
  game.play();
  failAThrow(game);
  ASSERT_TRUE(offerShown(game));
  EXPECT_EQ(textOf(game, "Canvas/FillTimmer/Card/BuyPanel/Price/Apple"), "10");
  pressAt(game, "Canvas/FillTimmer/Card/BuyPanel/Buy");
  EXPECT_FALSE(offerShown(game));
  EXPECT_EQ(Prefs::getInt("Apple"), 90);
  EXPECT_FALSE(game.manager().pause);
  game.harness().frames(2);
  failAThrow(game);
  ASSERT_TRUE(offerShown(game));
  EXPECT_EQ(calculation::Apple_Over, 20);
}

// The doubling belongs to one stage and must not follow the player to another. Were it carried
// over, stage 6 would ask 24 instead of 12. Coming back to stage 5 starts at 10 again, although it
// had an offer before.
TEST(ContinueOffer, PricesAcrossStagesAreTenTwelveTen) {
  PlaySession game;
  Prefs::setInt("Apple", 500);
  std::vector<int> prices;
  for (int stage : {5, 6, 5}) {
    calculation::Stage = stage;
    // With `Playing` set before the load, the scene comes up in play, so no press of Play is
    // needed before the throw.
    calculation::Playing = true;
    calculation::Phase = 0;
    engine::SceneManager::loadScene(0);
    game.harness().seconds(0.3f);
    failAThrow(game);
    prices.push_back(calculation::Apple_Over);
  }
  EXPECT_EQ(prices, (std::vector<int>{10, 12, 10}));
}

// Using the heart stores a key made of the stage number and "FreeLife". The key marks the heart as
// spent for that stage, so the later checks go through further failures, a new phase and a scene
// load before moving on to stage 8.
TEST(ContinueOffer, TheFreeHeartIsOneTapAndGoneForTheRestOfTheStage) {
  PlaySession game;
  Prefs::setInt("Apple", 50);
  calculation::Stage = 7;
  game.play();
  failAThrow(game);
  ASSERT_TRUE(offerShown(game));
  pressAt(game, "Canvas/FillTimmer/Card/BuyPanel/UseHeart");
  // In the frame of the tap: no second page, play goes on, and the HUD shows the heart used.
  EXPECT_FALSE(offerShown(game));
  EXPECT_FALSE(game.manager().pause);
  EXPECT_TRUE(Prefs::hasKey("7FreeLife"));
  EXPECT_EQ(Prefs::getInt("Apple"), 50) << "the free heart costs nothing";
  EXPECT_EQ(textOf(game, "Canvas/Hud/FreeHeart/lifeLeft"), "No life left");
  EXPECT_TRUE(game.object("Canvas/Hud/FreeHeart/freeHtNo")->activeSelf());
  EXPECT_FALSE(game.object("Canvas/Hud/FreeHeart/freeHtYes")->activeSelf());

  // Later failures of the same phase, and of the stage's later phases, offer no free heart.
  for (int failure = 0; failure < 3; ++failure) {
    game.harness().frames(2);
    failAThrow(game);
    ASSERT_TRUE(offerShown(game)) << failure;
    EXPECT_FALSE(game.object("Canvas/FillTimmer/Card/BuyPanel/UseHeart")->activeSelf()) << failure;
    // Refilled before each purchase, as repeated offers in one stage get dearer and 50 apples
    // would not last through the loop.
    Prefs::setInt("Apple", 500);
    pressAt(game, "Canvas/FillTimmer/Card/BuyPanel/Buy");
  }
  // Loading a later phase of the same stage shows that the spent heart is read back from the store
  // and is not just a state of the old scene.
  calculation::Phase = 2;
  calculation::Playing = true;
  engine::SceneManager::loadScene(0);
  game.harness().seconds(0.3f);
  EXPECT_TRUE(game.object("Canvas/Hud/FreeHeart/freeHtNo")->activeSelf());
  failAThrow(game);
  ASSERT_TRUE(offerShown(game));
  EXPECT_FALSE(game.object("Canvas/FillTimmer/Card/BuyPanel/UseHeart")->activeSelf());

  // The next stage has a heart of its own.
  calculation::Stage = 8;
  calculation::Phase = 0;
  engine::SceneManager::loadScene(0);
  game.harness().seconds(0.3f);
  failAThrow(game);
  ASSERT_TRUE(offerShown(game));
  EXPECT_TRUE(game.object("Canvas/FillTimmer/Card/BuyPanel/UseHeart")->activeSelf());
}

// Fifty apples cover the price, so the continue is offered first, and turning it down is what
// brings up the game-over screen.
TEST(ContinueOffer, DecliningEndsTheAttempt) {
  PlaySession game;
  Prefs::setInt("Apple", 50);
  game.play();
  failAThrow(game);
  pressAt(game, "Canvas/FillTimmer/Card/Back");
  game.harness().frames(2);
  EXPECT_FALSE(offerShown(game));
  EXPECT_TRUE(gameOverShown(game));
}

TEST(ContinueOffer, TheCountdownBeepsAndDeclinesByItself) {
  PlaySession game;
  Prefs::setInt("Apple", 50);
  Prefs::setInt("mute", 1);
  // Loaded again after the setting is stored, so anything that reads it at load finds the new
  // value.
  engine::SceneManager::loadScene(0);
  game.harness().frames(2);
  game.play();
  failAThrow(game);
  ASSERT_TRUE(offerShown(game));
  // Brackets the moment the offer gives up: still open after 4.4 s, closed by 5.1 s.
  game.harness().seconds(4.4f);
  EXPECT_TRUE(offerShown(game));
  game.harness().seconds(0.7f);
  EXPECT_FALSE(offerShown(game));
  EXPECT_TRUE(gameOverShown(game));
  int beeps = 0;
  for (const auto& play : *engine::Audio::recording()) beeps += play.clip == "Beep";
  EXPECT_EQ(beeps, 5) << "the beep sounds even with sound switched off";
}

TEST(GameOver, IgnoresPressesForTheFirstThreeTenthsOfASecond) {
  PlaySession game;
  Prefs::setInt("Apple", 50);
  calculation::Stage = 2;
  game.play();
  failAThrow(game);
  ASSERT_TRUE(offerShown(game));
  // Declined by the countdown, so the screen opens under a finger that may be about to tap.
  int frames = 0;
  while (!gameOverShown(game) && frames++ < 600) game.harness().frames(1);
  ASSERT_TRUE(gameOverShown(game));
  const double openedAt = engine::Time::unscaledTime();
  const engine::ui::Rect restart = engine::ui::canvasRect(*game.object("Canvas/GameOverPanel/Card/Restart"));
  auto tapRestart = [&] {
    game.harness().press(restart.centre());
    game.harness().frames(1);
  };
  // Taps on every frame until 0.29 s, just short of the limit, and each must leave the screen
  // open. The further 0.05 s then carries the clock past 0.3 s, where the same tap restarts the
  // stage.
  while (engine::Time::unscaledTime() - openedAt < 0.29) {
    tapRestart();
    ASSERT_TRUE(gameOverShown(game)) << "a tap " << engine::Time::unscaledTime() - openedAt << " s after it opened";
  }
  game.harness().seconds(0.05f);
  tapRestart();
  game.harness().frames(2);
  EXPECT_EQ(game.manager().KnifeNum, 4) << "the stage started again from its first phase";
  EXPECT_FALSE(gameOverShown(game));
}

// With no apples the continue, 8 at stage 4, cannot be paid, so the failure leads straight to the
// game-over screen.
TEST(GameOver, ShowsTheAttemptAndRestartsTheStageFromItsFirstPhase) {
  PlaySession game;
  Prefs::setInt("Apple", 0);
  calculation::Stage = 4;
  calculation::Phase = 0;
  game.play();
  failAThrow(game);
  ASSERT_TRUE(gameOverShown(game));
  // The card reads -1 although the running totals below are already 0, so the label cannot be
  // checked against them once the screen is open.
  EXPECT_EQ(textOf(game, "Canvas/GameOverPanel/Card/KnifeScore/Value"), "-1");
  EXPECT_EQ(textOf(game, "Canvas/GameOverPanel/Card/Apples/Value"), "0");
  EXPECT_EQ(calculation::score, 0);
  EXPECT_EQ(calculation::TotalPointInLevel, 0);
  dismissPromotion(game);
  pressAt(game, "Canvas/GameOverPanel/Card/Restart");
  game.harness().frames(2);
  EXPECT_EQ(calculation::Stage, 4);
  EXPECT_EQ(calculation::Phase, 0);
  EXPECT_EQ(game.manager().KnifeNum, 5);
}

// 15 * 6 = 90, which leaves 9 of 99 apples. As 99 also covers a continue at 12, that offer comes
// first and has to be declined. The skip moves the stored stage to 7 but not the one in
// `calculation`.
TEST(SkipOffer, CostsFifteenApplesPerStage) {
  PlaySession game;
  Prefs::setInt("Stage", 6);
  Prefs::setInt("Apple", 99);
  calculation::Stage = 6;
  game.play();
  failAThrow(game);
  pressAt(game, "Canvas/FillTimmer/Card/Back");
  game.harness().frames(2);
  dismissPromotion(game);
  pressAt(game, "Canvas/GameOverPanel/Card/Skip");
  EXPECT_EQ(textOf(game, "Canvas/SkipOffer/Card/Price/showcost"), "90");
  pressAt(game, "Canvas/SkipOffer/Card/Skip");
  ASSERT_TRUE(game.object("Canvas/SkipOffer/Card/Confirm")->activeSelf());
  pressAt(game, "Canvas/SkipOffer/Card/Confirm/Yes");
  game.harness().frames(2);
  EXPECT_EQ(Prefs::getInt("Apple"), 9);
  EXPECT_EQ(Prefs::getInt("Stage"), 7);
  EXPECT_EQ(calculation::Stage, 6) << "the stage being played stays";
}

// Stage 7 is the first whose cost, 105, is beyond 99, the largest balance that still gets the
// offer. The failure happens with 0 apples so that no continue comes in between, and the balance
// is raised once the offer is open.
TEST(SkipOffer, TooFewApplesShowTheNoticeForTwoSeconds) {
  PlaySession game;
  Prefs::setInt("Stage", 7);
  Prefs::setInt("Apple", 0);
  calculation::Stage = 7;
  game.play();
  failAThrow(game);
  dismissPromotion(game);
  pressAt(game, "Canvas/GameOverPanel/Card/Skip");
  Prefs::setInt("Apple", 99);  // more than the failure allowed, still short of 105
  pressAt(game, "Canvas/SkipOffer/Card/Skip");
  EXPECT_FALSE(game.object("Canvas/SkipOffer/Card/Confirm")->activeSelf());
  EXPECT_TRUE(game.object("Canvas/SkipOffer/Card/insufficient")->activeSelf());
  EXPECT_EQ(textOf(game, "Canvas/SkipOffer/Card/insufficient/coinYouHave"), "99");
  game.harness().seconds(1.9f);
  EXPECT_TRUE(game.object("Canvas/SkipOffer/Card/insufficient")->activeSelf());
  game.harness().seconds(0.2f);
  EXPECT_FALSE(game.object("Canvas/SkipOffer/Card/insufficient")->activeSelf());
  EXPECT_EQ(Prefs::getInt("Stage"), 7);
}

// 100 is the first balance that is refused: the offer switches itself off as soon as it is
// activated.
TEST(SkipOffer, IsNotMadeWithAHundredApples) {
  PlaySession game;
  Prefs::setInt("Apple", 100);
  game.object("Canvas/SkipOffer")->setActive(true);
  EXPECT_FALSE(game.object("Canvas/SkipOffer")->activeSelf());
}

TEST(SkipOffer, TheGameOverScreenShowsItsControlOnlyWhenItCanOpenTheOffer) {
  struct Case {
    int balance;
    bool shown;
  };
  for (Case c : {Case{0, true}, Case{99, true}, Case{100, false}, Case{250, false}}) {
    PlaySession game;
    calculation::Stage = 3;
    Prefs::setInt("Apple", c.balance);
    game.play();
    GameObject& gameOver = *game.manager().GameOverPanel;
    // Opened directly, because a failed throw with 99 apples would bring up the continue offer, 6
    // apples at stage 3, instead of this screen.
    gameOver.setActive(true);
    game.harness().frames(1);
    EXPECT_EQ(game.object("Canvas/GameOverPanel/Card/Skip")->activeInHierarchy(), c.shown) << c.balance;
    if (c.shown) {
      pressAt(game, "Canvas/GameOverPanel/Card/Skip");
      EXPECT_TRUE(game.object("Canvas/SkipOffer")->activeSelf()) << c.balance << ": pressing it opens the offer";
    }
    // The balance moves while the screen is open.
    Prefs::setInt("Apple", c.shown ? 100 : 99);
    game.harness().frames(1);
    EXPECT_EQ(game.object("Canvas/GameOverPanel/Card/Skip")->activeInHierarchy(), !c.shown) << c.balance;
  }
}
