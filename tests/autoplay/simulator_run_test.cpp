// Runs of the program as the simulator: a skilled run repeats under its seed, several skills
// share one report and leave the given data folder alone, and the short reliability run holds
// its invariants and agrees with the store.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "autoplay/ReportFiles.h"
#include "support/ProgramRun.h"
#include "support/SqliteFile.h"
#include "support/TempFolder.h"

using testing_support::ProgramResult;
using testing_support::TempFolder;

namespace {

std::string contents(const std::string& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

ProgramResult simulate(const std::vector<std::string>& options, const std::string& data) {
  std::vector<std::string> arguments{"--headless", "--autoplay", "--data-dir", data};
  arguments.insert(arguments.end(), options.begin(), options.end());
  return testing_support::runProgram(arguments);
}

// A store such as a player's who has reached `stage`, made by a first start of the game.
void seedStore(const std::string& data, int stage, int apples) {
  ASSERT_EQ(testing_support::runProgram({"--headless", "--frames", "1", "--data-dir", data}).exitStatus, 0);
  ASSERT_EQ(testing_support::runSql(data + "/prefs.sqlite3",
                                    "UPDATE prefs SET value = " + std::to_string(stage) + " WHERE key = 'Stage';"
                                    "INSERT INTO prefs VALUES ('Apple', " + std::to_string(apples) +
                                        ") ON CONFLICT (key) DO UPDATE SET value = excluded.value;"),
            "");
}

// Checks a single run's report against its store and the run's invariants: a balance never
// below 0, stages from 1 to 100 played in an order that never goes back, 1 to 3 stars a won stage.
void expectReportAgreesWithStore(const std::string& report, const std::string& data, int startBalance, int firstStage) {
  std::string error;
  auto runs = autoplay::readReport(report, error);
  ASSERT_TRUE(runs) << error;
  ASSERT_EQ(runs->size(), 1u);
  std::map<std::string, std::string> stored = testing_support::storedValues(data + "/prefs.sqlite3");
  long balance = startBalance;
  int stage = firstStage, highest = firstStage;
  std::map<int, int> stars;
  bool wonTheLastStage = false;
  for (const autoplay::AttemptRecord& a : runs->front().attempts) {
    EXPECT_EQ(a.balanceBefore, balance) << "stage " << a.stage << " attempt " << a.attempt;
    balance += a.applesCollected - a.applesSpent - a.knifeApples;
    EXPECT_EQ(a.balanceAfter, balance);
    EXPECT_GE(a.balanceAfter, 0);
    EXPECT_GE(a.stage, stage);
    EXPECT_LE(a.stage, 100);
    stage = a.stage;
    if (a.won) {
      EXPECT_GE(a.stars, 1);
      EXPECT_LE(a.stars, 3);
      stars[a.stage] = a.stars;
      highest = std::max(highest, std::min(a.stage + 1, 100));
    }
    if (a.skipped) highest = std::max(highest, a.stage + 1);
    if (a.won && a.stage == 100) wonTheLastStage = true;
  }
  // A knife's unlock key is "KnifeUnlock_" and its number. Winning stage 100 unlocks every knife,
  // so only a run that has not won it shows that no knife was unlocked without being paid for.
  for (const autoplay::KnifeMoment& k : runs->front().knives) {
    const bool paid = k.boughtAfterStage > 0;
    const size_t unlocked = stored.count("KnifeUnlock_" + k.knife.substr(k.knife.find('_') + 1));
    if (paid || wonTheLastStage) EXPECT_EQ(unlocked, 1u) << k.knife;
    else EXPECT_EQ(unlocked, 0u) << k.knife;
  }
  EXPECT_EQ(std::to_string(balance), stored["Apple"]);
  EXPECT_EQ(std::to_string(highest), stored["Stage"]);
  for (auto [won, count] : stars) EXPECT_EQ(std::to_string(count), stored["StageStar" + std::to_string(won)]) << won;
}

}  // namespace

TEST(Simulator, ASkilledRunRepeatsUnderItsSeed) {
  TempFolder one, two;
  ProgramResult first = simulate({"--stages", "3", "--skill", "0.5", "--seed", "4", "--report", one.file("report")},
                                 one.file("data"));
  ProgramResult again = simulate({"--stages", "3", "--skill", "0.5", "--seed", "4", "--report", two.file("report")},
                                 two.file("data"));
  ASSERT_EQ(first.exitStatus, 0) << first.err;
  ASSERT_EQ(again.exitStatus, 0) << again.err;
  EXPECT_EQ(first.out, again.out);
  EXPECT_EQ(contents(one.file("report/run.csv")), contents(two.file("report/run.csv")));
  EXPECT_NE(first.out.find("failures"), std::string::npos);
  expectReportAgreesWithStore(one.file("report"), one.file("data"), 20, 1);
}

TEST(Simulator, SeveralSkillsShareOneReportAndLeaveTheGivenStoreAlone) {
  TempFolder folder;
  seedStore(folder.file("data"), 3, 40);
  const std::string before = contents(folder.file("data/prefs.sqlite3"));
  ProgramResult run =
      simulate({"--stages", "2", "--skill", "0.6,1", "--seed", "2", "--report", folder.file("report")}, folder.file("data"));
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_EQ(contents(folder.file("data/prefs.sqlite3")), before);
  EXPECT_NE(run.out.find("skill 0.6: autoplay: 2 stages"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("skill 1: autoplay: 2 stages"), std::string::npos) << run.out;
  std::string error;
  auto runs = autoplay::readReport(folder.file("report"), error);
  ASSERT_TRUE(runs) << error;
  ASSERT_EQ(runs->size(), 2u);
  // Each started from the given store: stage 3 with 40 apples.
  for (const autoplay::SkillRun& skill : *runs) {
    ASSERT_FALSE(skill.attempts.empty());
    EXPECT_EQ(skill.attempts.front().stage, 3);
    EXPECT_EQ(skill.attempts.front().balanceBefore, 40);
  }
  std::string stages = contents(folder.file("report/stages.csv"));
  EXPECT_NE(stages.find("\n0.60,3,"), std::string::npos) << stages;
  EXPECT_NE(stages.find("\n1.00,3,"), std::string::npos) << stages;
  EXPECT_NE(contents(folder.file("report/report.html")).find("skill 0.6"), std::string::npos);
}

// The short form of the reliability run: every panel of the stage flow, at the start of the game
// and at its end, in two legs that run side by side.
struct Leg {
  int firstStage;
  int apples;
  std::string skill;
  std::string seed;
  int stages;
};

class ShortReliabilityRun : public testing::TestWithParam<Leg> {};

TEST_P(ShortReliabilityRun, HoldsItsInvariantsAndAgreesWithTheStore) {
  const Leg& leg = GetParam();
  TempFolder folder;
  if (leg.firstStage > 1) seedStore(folder.file("data"), leg.firstStage, leg.apples);
  ProgramResult run = simulate({"--stages", std::to_string(leg.stages), "--skill", leg.skill, "--seed", leg.seed,
                                "--buy", "--skip-after", "3", "--report", folder.file("report")},
                               folder.file("data"));
  ASSERT_EQ(run.exitStatus, 0) << run.err << run.out;
  EXPECT_EQ(run.err, "");
  expectReportAgreesWithStore(folder.file("report"), folder.file("data"), leg.apples, leg.firstStage);
  std::string error;
  auto runs = autoplay::readReport(folder.file("report"), error);
  ASSERT_TRUE(runs) << error;
  int skips = 0, free = 0, paid = 0, knives = 0, lost = 0;
  for (const autoplay::AttemptRecord& a : runs->front().attempts) {
    skips += a.skipped;
    free += a.continuesFree;
    paid += a.continuesPaid;
    knives += !a.knivesBought.empty();
    lost += !a.won;
  }
  // The seeds are chosen so that each leg goes through these panels; the end of the game with
  // a balance that pays continues at 190 apples and more, and buys every knife it can.
  EXPECT_GT(free, 0);
  EXPECT_GT(paid, 0);
  EXPECT_GT(knives, 0);
  if (leg.firstStage == 1) {
    EXPECT_GT(skips, 0);
    EXPECT_GT(lost, 0);
  }
}

// Stages 95 to 100 at skill 0.4 take from 250 thousand frames (seed 2) to 1.3 million (seeds 1
// and 3), two minutes and more under the sanitizer; at 0.8 they take 49 thousand.
INSTANTIATE_TEST_SUITE_P(Legs, ShortReliabilityRun,
                         testing::Values(Leg{1, 20, "0.4", "25", 10}, Leg{95, 999, "0.8", "2", 6}));

TEST(Simulator, ABrokenInvariantEndsTheRunWithItsReason) {
  TempFolder folder;
  seedStore(folder.file("data"), 2, -5);
  ProgramResult run = simulate({"--stages", "1", "--skill", "0.5", "--seed", "1"}, folder.file("data"));
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_NE(run.err.find("the balance fell to -5"), std::string::npos) << run.err;
}

TEST(Simulator, OptionsThatDoNotFitAreRefused) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  for (const Case& c : {Case{{"--skill", "1.5"}, "--skill needs a skill from 0 to 1"},
                        Case{{"--skill", "0.5,0.5"}, "--skill needs"},
                        Case{{"--skill", "0.5,"}, "--skill needs"},
                        Case{{"--skill", "half"}, "--skill needs"},
                        Case{{"--skip-after", "0"}, "--skip-after needs a whole number"},
                        Case{{"--report", "out"}, "--report works only with --stages"},
                        Case{{"--skill", "0.3,0.6"}, "several skills work only with --stages"}}) {
    TempFolder folder;
    std::vector<std::string> arguments{"--headless", "--autoplay", "--data-dir", folder.path()};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    ProgramResult run = testing_support::runProgram(arguments);
    EXPECT_EQ(run.exitStatus, 2) << c.arguments.front();
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  ProgramResult withoutBot = testing_support::runProgram({"--headless", "--buy"});
  EXPECT_EQ(withoutBot.exitStatus, 2);
  EXPECT_NE(withoutBot.err.find("work only with --autoplay"), std::string::npos) << withoutBot.err;
  ProgramResult windowed = testing_support::runProgram({"--autoplay", "--stages", "1", "--skill", "0.3,0.6"});
  EXPECT_EQ(windowed.exitStatus, 2);
  EXPECT_NE(windowed.err.find("several skills play only with --headless"), std::string::npos) << windowed.err;
}
