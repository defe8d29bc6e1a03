/*
 * Walks a stored event number from 1 to 10, through real play and by setting the stored keys
 * directly. Events 2, 5 and 9 wait for a claim on tiles 1, 2 and 3; the steps between pass when a
 * frame's check finds their condition met. The long test goes through the chain in order, so each
 * part relies on the state the part before it left. The parameter table tries conditions at and
 * around their limits, and the remaining tests cover the apple run and a restart.
 */
#include <cctype>

#include "MissionSteps.h"

using engine::GameObject;
using engine::Prefs;

namespace {


// Asks for the slot's own active flag, not its parents', and takes the first match. The pointer is
// borrowed from the target and is null when no slot is active.
GameObject* shownLetter(PlaySession& game) {
  for (auto& slot : game.target().Letter)
    if (slot->activeSelf()) return slot.get();
  return nullptr;
}

// From the home screen: plays the stage's first phase and collects the letter tile it places.
void collectTheNextLetter(PlaySession& game) {
  pressAt(game, "Canvas/MenuPanel/Play");
  game.harness().seconds(0.25f);
  GameObject* letter = shownLetter(game);
  ASSERT_NE(letter, nullptr) << "event " << storedEvent();
  throwThrough(game, *letter);
  game.harness().frames(1);
}

// Falls back to the first holder when none is named AppleBall, so the target needs at least one:
// front() on an empty list is undefined.
GameObject& ballHolder(PlaySession& game) {
  for (auto& holder : game.target().AppleStable)
    if (holder->name == "AppleBall") return *holder;
  return *game.target().AppleStable.front();
}

// Rim apples far enough apart that the knives stuck through the earlier ones stay clear.
constexpr size_t kSpreadApples[] = {0, 2, 5, 8};

// Starts from the home screen. The pop-up is closed before the list because it covers the list's
// close control; in the other order the list would stay open.
void claimAndClose(PlaySession& game, int tile) {
  claimFromTheList(game, tile);
  ASSERT_TRUE(isShown(game, kDonePopUp)) << "tile " << tile;
  pressAt(game, kPopUpClose);
  pressAt(game, std::string(kMissionList) + "/Card/Close");
}

}  // namespace

TEST(MissionChain, RunsFromReachingStageFourToTheLastClaim) {
  PlaySession game;
  ASSERT_EQ(storedEvent(), 1);

  finishStage(game, 3);
  game.harness().frames(1);
  EXPECT_EQ(Prefs::getInt("Stage"), 4);
  EXPECT_EQ(storedEvent(), 2) << "stage 4 is reached";
  dismissPromotion(game);
  pressAt(game, "Canvas/WinPanel/Card/Home");
  game.harness().frames(2);

  int apples = Prefs::getInt("Apple");
  claimAndClose(game, 1);
  EXPECT_EQ(storedEvent(), 3);
  EXPECT_EQ(Prefs::getInt("Apple"), apples + 100);

  pressAt(game, "Canvas/MenuPanel/Play");
  game.harness().seconds(0.25f);
  for (size_t apple : kSpreadApples) {
    // Checked before each throw: at runs of 0, 1, 2 and 3 the event must still be 3, so only the
    // fourth apple can move it.
    EXPECT_EQ(storedEvent(), 3) << "a run of " << Mission::KnifeContinuity;
    throwThrough(game, *game.target().AppleStable[apple]);
    game.steps(2);
  }
  EXPECT_EQ(storedEvent(), 4) << "four apples in a row";
  EXPECT_EQ(Mission::KnifeContinuity, 0) << "passing restarts the run";

  // Leaves one letter to collect, as 2 + 1 = 3 meets the condition. The reload brings back the
  // home screen, where collectTheNextLetter presses Play.
  Prefs::setInt("AIM", 2);
  reloadHome(game);
  collectTheNextLetter(game);
  EXPECT_EQ(Prefs::getInt("AIM"), 3);
  EXPECT_EQ(storedEvent(), 5) << "A, I, M";

  reloadHome(game);
  claimAndClose(game, 2);
  EXPECT_EQ(storedEvent(), 6);

  Prefs::setInt("Ball", 49);
  pressAt(game, "Canvas/MenuPanel/Play");
  game.harness().seconds(0.25f);
  throwThrough(game, ballHolder(game));
  game.harness().frames(1);
  EXPECT_EQ(Prefs::getInt("Ball"), 50);
  EXPECT_EQ(storedEvent(), 7) << "fifty balls";

  for (const char* word : {"WAR", "WOW"}) {
    Prefs::setInt(word, 2);
    reloadHome(game);
    collectTheNextLetter(game);
    EXPECT_EQ(Prefs::getInt(word), 3);
  }
  // WAR moves 7 to 8 and WOW moves 8 to 9, so one reading of 9 after the loop proves that both
  // words passed.
  EXPECT_EQ(storedEvent(), 9) << "W, A, R and W, O, W";

  reloadHome(game);
  apples = Prefs::getInt("Apple");
  claimAndClose(game, 3);
  EXPECT_EQ(storedEvent(), 10);
  EXPECT_EQ(Prefs::getInt("Apple"), apples + 100);

  pressAt(game, kMissionsButton);
  for (int tile = 1; tile <= 3; ++tile) {
    EXPECT_TRUE(isShown(game, completedPath(tile))) << tile;
    EXPECT_FALSE(isShown(game, lockPath(tile))) << tile;
  }
  EXPECT_EQ(ticksShown(), 9);
}

// What one frame of the check does with the stored keys and the apple run as they stand.
struct CheckCase {
  // Also becomes the test's name once stripped to letters and digits, so it must stay unique after
  // the stripping.
  const char* what;
  int event;
  int stage = 1;
  int appleRun = 0;
  int aim = 0, ball = 0, war = 0, wow = 0;
  bool claimEarned = false;
  int eventAfter;
};

void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.what; }

class OneFrameOfTheCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(OneFrameOfTheCheck, MovesTheChainAsFarAsItsConditionsHold) {
  const CheckCase& c = GetParam();
  PlaySession game;
  Prefs::setInt("Event", c.event);
  Prefs::setInt("Stage", c.stage);
  Prefs::setInt("AIM", c.aim);
  Prefs::setInt("Ball", c.ball);
  Prefs::setInt("WAR", c.war);
  Prefs::setInt("WOW", c.wow);
  // Set after the session is created, since a new session starts with AdwatchDone false.
  Mission::KnifeContinuity = c.appleRun;
  Mission::AdwatchDone = c.claimEarned;
  game.harness().frames(1);
  EXPECT_EQ(storedEvent(), c.eventAfter);
  // The first frame must already have gone as far as the conditions allow. With event 6, 51 balls
  // and both words at 3, it passes 7 and 8 and stops at 9, which waits for a claim.
  game.harness().frames(5);
  EXPECT_EQ(storedEvent(), c.eventAfter) << "nothing more passes later";
}

// Stage and letter counts must match exactly: stage 5 and WAR at 4 do not pass. Balls pass from 50
// upwards. Event 10 is the end, where even an earned claim moves nothing.
INSTANTIATE_TEST_SUITE_P(
    Missions, OneFrameOfTheCheck,
    ::testing::Values(CheckCase{.what = "stage 4 reached", .event = 1, .stage = 4, .eventAfter = 2},
                      CheckCase{.what = "stage 3", .event = 1, .stage = 3, .eventAfter = 1},
                      CheckCase{.what = "stage 5 is past it", .event = 1, .stage = 5, .eventAfter = 1},
                      CheckCase{.what = "unclaimed", .event = 2, .stage = 4, .eventAfter = 2},
                      CheckCase{.what = "a run of 3", .event = 3, .appleRun = 3, .eventAfter = 3},
                      CheckCase{.what = "run then AIM", .event = 3, .appleRun = 4, .aim = 3, .eventAfter = 5},
                      CheckCase{.what = "AIM at 2", .event = 4, .aim = 2, .eventAfter = 4},
                      CheckCase{.what = "49 balls", .event = 6, .ball = 49, .eventAfter = 6},
                      CheckCase{.what = "50 balls", .event = 6, .ball = 50, .eventAfter = 7},
                      CheckCase{.what = "balls, WAR, WOW", .event = 6, .ball = 51, .war = 3, .wow = 3, .eventAfter = 9},
                      CheckCase{.what = "WAR, not WOW", .event = 7, .war = 3, .wow = 2, .eventAfter = 8},
                      CheckCase{.what = "letters past 3", .event = 7, .war = 4, .eventAfter = 7},
                      CheckCase{.what = "all done",
                                .event = 10,
                                .stage = 4,
                                .appleRun = 9,
                                .aim = 3,
                                .ball = 50,
                                .war = 3,
                                .wow = 3,
                                .claimEarned = true,
                                .eventAfter = 10}),
    [](const ::testing::TestParamInfo<CheckCase>& param) {
      // GoogleTest accepts only letters, digits and underscores here, so "WAR, not WOW" becomes
      // WARnotWOW.
      std::string name;
      for (const char* c = param.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

TEST(MissionChain, PassingTheAppleRunRestartsTheRun) {
  PlaySession game;
  Prefs::setInt("Event", 3);
  // Two more than the four needed; the surplus is dropped, not carried into the next run.
  Mission::KnifeContinuity = 6;
  game.harness().frames(1);
  EXPECT_EQ(storedEvent(), 4);
  EXPECT_EQ(Mission::KnifeContinuity, 0);
}

TEST(MissionChain, AThrowWithoutAnAppleBreaksTheRunBeforeItCounts) {
  PlaySession game;
  Prefs::setInt("Event", 3);
  game.play();
  for (size_t apple : {kSpreadApples[0], kSpreadApples[1], kSpreadApples[2]}) {
    throwThrough(game, *game.target().AppleStable[apple]);
    game.steps(2);
  }
  ASSERT_EQ(Mission::KnifeContinuity, 3);
  clearTarget(game);
  game.target().gameObject().rotate(-60);
  throwKnife(game);
  game.steps(2);
  EXPECT_EQ(Mission::KnifeContinuity, 0);
  // Were the run still 3, this apple would make it 4 and pass the mission.
  throwThrough(game, *game.target().AppleStable[kSpreadApples[3]]);
  game.harness().frames(1);
  EXPECT_EQ(storedEvent(), 3) << "the run starts again at 1";
}

TEST(MissionChain, AFreshStoreStartsAtTheFirstMissionWhenTheControllerIsCreated) {
  PlaySession game;
  EXPECT_EQ(storedEvent(), 1);
  ASSERT_TRUE(Mission::Instance);
  EXPECT_EQ(Mission::Instance->gameObject().name, "Missions");

  Prefs::setInt("Event", 6);
  Mission::AdwatchDone = true;
  game.harness().stop();
  // Opened on the first session's data folder once that session has stopped, so the stored 6 is
  // read back, while the claim flag, left true above, starts out false.
  PlaySession again(game.harness().dataDir(), 2);
  EXPECT_EQ(storedEvent(), 6) << "a later start keeps the chain where it was";
  EXPECT_FALSE(Mission::AdwatchDone);
  EXPECT_EQ(ticksShown(), 5);
}
