/*
 * Checks the pop-up that follows a claim: what it pays, when its parts appear, what it blocks and
 * how it is drawn. Payment is tied to the pop-up being shown, and the amount comes from the reward
 * label's text. The coin panel and the doubling button follow about a second later, which is why
 * the tests advance the clock before looking for them. Most tests skip the list and raise the
 * claim flag themselves, letting the next frame take it.
 */
#include "MissionSteps.h"
#include "autoplay/AutoPlayer.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasDrawing.h"
#include "layout/Palette.h"
#include "support/OffscreenRenderer.h"

using engine::Prefs;

namespace {

const std::string kRewardLabel = std::string(kDonePopUp) + "/Card/Reward";

// A claim of tile 1, earned as its claim button earns it, without going through the list.
void claimTheFirstTile(PlaySession& game) {
  // Event 2 is the state in which tile 1 waits for its claim. The frame below takes the raised
  // flag, moves the event to 3 and shows the pop-up.
  Prefs::setInt("Event", 2);
  Mission::AdwatchDone = true;
  game.harness().frames(1);
}

void playTheFirstStage(PlaySession& game) {
  pressAt(game, "Canvas/MenuPanel/Play");
  game.harness().seconds(0.25f);
  game.freezeTarget();
}

}  // namespace

TEST(DonePopUp, AClaimPaysTheRewardAndTheDoublingPaysItOnceMore) {
  PlaySession game;
  Prefs::setInt("Event", 2);
  int apples = Prefs::getInt("Apple");
  claimFromTheList(game, 1);
  ASSERT_TRUE(isShown(game, kDonePopUp));
  EXPECT_EQ(textOf(game, kRewardLabel), "+100");
  EXPECT_EQ(Prefs::getInt("Apple"), apples + 100);
  EXPECT_EQ(storedEvent(), 3);
  EXPECT_FALSE(Mission::AdwatchDone);
  EXPECT_FALSE(Mission::MissionAd);

  // The looks at 0.9 and 1.1 seconds bracket the one-second delay before the coins and the button
  // appear.
  game.harness().seconds(0.9f);
  EXPECT_FALSE(isShown(game, kCoinPanel));
  EXPECT_FALSE(isShown(game, kDoubleButton));
  game.harness().seconds(0.2f);
  EXPECT_TRUE(isShown(game, kCoinPanel));
  ASSERT_TRUE(isShown(game, kDoubleButton));

  pressAt(game, kDoubleButton);
  EXPECT_EQ(Prefs::getInt("Apple"), apples + 200);
  // The button goes at once, so the reward can be doubled only once per show; the coins stay until
  // the pop-up closes.
  EXPECT_FALSE(isShown(game, kDoubleButton));
  EXPECT_TRUE(isShown(game, kCoinPanel));
  game.harness().seconds(1.9f);
  EXPECT_TRUE(isShown(game, kDonePopUp));
  game.harness().seconds(0.2f);
  EXPECT_FALSE(isShown(game, kDonePopUp)) << "the doubling closes the pop-up two seconds later";
  EXPECT_EQ(Prefs::getInt("Apple"), apples + 200);
}

TEST(DonePopUp, PaysWhatTheRewardLabelReadsAndNothingForALabelThatIsNoAmount) {
  struct Case {
    const char* label;
    int amount;  // paid at the show and again by the doubling; 0: the label is no amount
  };
  // Leading plus signs and spaces and trailing dollar signs are dropped, so "++  7$$" pays 7.
  // Other text around the digits, a dollar sign in front, or no digits at all pays nothing. The
  // last label is larger than a 32-bit int can hold and pays nothing either.
  for (Case c : {Case{"+100$", 100}, Case{"+ 25$", 25}, Case{"++  7$$", 7}, Case{"40", 40}, Case{"100 apples", 0},
                 Case{"", 0}, Case{"+$", 0}, Case{"$5", 0}, Case{"+99999999999$", 0}}) {
    PlaySession game;
    Mission::Instance->Reward->text = c.label;
    int apples = Prefs::getInt("Apple");
    // The log outlives a session, so it is emptied before each claim to keep the counts below to
    // this case.
    engine::Log::clearLines();
    claimTheFirstTile(game);
    ASSERT_TRUE(isShown(game, kDonePopUp)) << c.label;
    // The claim is used up even when the label pays nothing.
    EXPECT_EQ(storedEvent(), 3) << c.label;
    EXPECT_EQ(Prefs::getInt("Apple"), apples + c.amount) << c.label;
    game.harness().seconds(1.1f);
    if (c.amount == 0) {
      EXPECT_EQ(engine::Log::count(engine::Log::Level::Warning, "is not an amount of apples"), 1) << c.label;
      EXPECT_FALSE(isShown(game, kCoinPanel)) << c.label;
      EXPECT_FALSE(isShown(game, kDoubleButton)) << c.label;
      continue;
    }
    EXPECT_EQ(engine::Log::lines().size(), 0u) << c.label;
    pressAt(game, kDoubleButton);
    EXPECT_EQ(Prefs::getInt("Apple"), apples + 2 * c.amount) << c.label;
  }
}

TEST(DonePopUp, EveryShowPaysOnceMore) {
  PlaySession game;
  int apples = Prefs::getInt("Apple");
  claimTheFirstTile(game);
  pressAt(game, kPopUpClose);
  EXPECT_FALSE(isShown(game, kDonePopUp));
  EXPECT_EQ(Prefs::getInt("Apple"), apples + 100);
  // Activating the object pays straight away, with no frame in between and no claim. Code that
  // shows this pop-up for another reason therefore adds apples too.
  Mission::Instance->DonePopUp->setActive(true);
  EXPECT_EQ(Prefs::getInt("Apple"), apples + 200);
  EXPECT_EQ(storedEvent(), 3) << "showing the pop-up is not a claim";
}

TEST(DonePopUp, BlocksThePressesUnderItOnTheHomeScreenAndInPlay) {
  PlaySession game;
  Prefs::setInt("Event", 2);
  claimFromTheList(game, 1);
  pressAt(game, std::string(kMissionList) + "/Card/Close");
  EXPECT_TRUE(isShown(game, kMissionList)) << "the list's close control lies under the pop-up";
  pressAt(game, kPopUpClose);
  pressAt(game, std::string(kMissionList) + "/Card/Close");
  EXPECT_FALSE(isShown(game, kMissionList));

  PlaySession play;
  playTheFirstStage(play);
  Prefs::setInt("Event", 5);
  Mission::AdwatchDone = true;
  play.harness().frames(1);
  ASSERT_TRUE(isShown(play, kDonePopUp));
  pressAt(play, "Canvas/TapArea");
  // The same 20 steps are enough for a knife to count once the pop-up is closed, so the 0 here
  // means the press was blocked, not that the throw was still under way.
  play.steps(20);
  EXPECT_EQ(calculation::GainKnifeByPhase, 0) << "no knife was thrown";
  pressAt(play, kPopUpClose);
  pressAt(play, "Canvas/TapArea");
  play.steps(20);
  EXPECT_EQ(calculation::GainKnifeByPhase, 1);
}

TEST(DonePopUp, IsDrawnOverTheHomeScreenAndOverPlay) {
  testing_support::OffscreenRenderer screen;
  screen.renderer().setOverlay(engine::ui::drawCanvas);
  const testing_support::Pixel orange = testing_support::Pixel::of(palette::kOrange);
  for (bool playing : {false, true}) {
    PlaySession game;
    if (playing) playTheFirstStage(game);
    game.harness().seconds(3.2f);
    // The left end of the x2 button, clear of its caption.
    const engine::ui::Rect button = engine::ui::canvasRect(*game.object(kDoubleButton));
    const engine::Vec2 spot{button.x + 30, button.centre().y};
    // Shows that the spot is not orange beforehand, so the orange found after the claim must come
    // from the button.
    EXPECT_FALSE(screen.draw(game.scene()).atCanvas(spot).near(orange)) << playing;

    claimTheFirstTile(game);
    game.harness().seconds(1.5f);
    EXPECT_TRUE(screen.draw(game.scene()).atCanvas(spot).near(orange)) << playing;
  }
}

TEST(DonePopUp, TheAutoplayBotClosesIt) {
  PlaySession game;
  game.scene().create("AutoPlayer").addComponent<AutoPlayer>();
  claimTheFirstTile(game);
  // Without this, a pop-up that never opened would pass the check that the bot closed it.
  ASSERT_TRUE(isShown(game, kDonePopUp));
  game.harness().seconds(4);
  EXPECT_FALSE(isShown(game, kDonePopUp));
  EXPECT_FALSE(isShown(game, "Canvas/MenuPanel")) << "then it went on to play";
}
