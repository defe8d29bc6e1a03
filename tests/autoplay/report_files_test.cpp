/*
 * Checks the simulator's report from a small hand-made run: the sums per stage, the files written
 * and read back, and the refusal of a damaged or absent report. sampleRun feeds all three tests,
 * so a changed record there also changes the expected sums, the stages.csv row and the line number
 * in the refusal test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "autoplay/ReportFiles.h"
#include "support/TempFolder.h"

using autoplay::AttemptRecord;
using autoplay::SkillRun;

namespace {

// The sample's balances follow from one another and should stay so: the first attempt starts at
// 20, gains 6 and spends 2, and the 24 left opens the next.
SkillRun sampleRun(double skill) {
  SkillRun run;
  run.skill = skill;
  // Stage 1 lost once with a paid continue, then won; stage 2 lost, skipped; stage 3 won, a knife bought.
  run.attempts = {
      {1, 1, 12, 2, 1, 0, false, false, 0, 6, 2, 20.5, 20, 24, "", 0},
      {1, 2, 20, 1, 0, 1, true, false, 2, 10, 0, 31.25, 24, 34, "", 0},
      {2, 1, 9, 1, 0, 0, false, true, 0, 4, 30, 12, 34, 8, "", 0},
      {3, 1, 25, 0, 0, 0, true, false, 3, 50, 0, 40, 8, 8, "Knife_4", 50},
  };
  run.knives = {{"Knife_4", 50, 3, 3}, {"Knife_5", 80, 0, 0}};
  return run;
}

std::string contents(const std::string& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(SimulatorReport, StagesAddUpTheirAttempts) {
  std::vector<autoplay::StageSummary> stages = autoplay::summariseStages(sampleRun(0.5).attempts);
  ASSERT_EQ(stages.size(), 3u);
  // Stage 1 joins two attempts: 12 + 20 throws, 2 + 1 failures and 20.5 + 31.25 seconds. The lost
  // attempt's 0 stars leave the 2 of the win as they are.
  EXPECT_EQ(stages[0].attempts, 2);
  EXPECT_EQ(stages[0].throws, 32);
  EXPECT_EQ(stages[0].failures, 3);
  EXPECT_EQ(stages[0].continuesPaid, 1);
  EXPECT_EQ(stages[0].continuesFree, 1);
  EXPECT_EQ(stages[0].stars, 2);
  EXPECT_DOUBLE_EQ(stages[0].seconds, 51.75);
  EXPECT_EQ(stages[1].skips, 1);
  EXPECT_EQ(stages[1].stars, 0);
  // A knife bought after a stage counts as spent there.
  EXPECT_EQ(stages[2].applesSpent, 50);
  // The stage starts with 8, gains 50 and pays 50 for the knife, so it ends at 8 again.
  EXPECT_EQ(stages[2].balanceAfter, 8);
}

TEST(SimulatorReport, FilesReadBackAndThePageStandsAlone) {
  testing_support::TempFolder folder;
  std::vector<SkillRun> runs{sampleRun(0.3), sampleRun(0.9)};
  // An empty string means success. The "report" folder does not exist yet, so writing has to
  // create it.
  ASSERT_EQ(autoplay::writeReport(folder.path() + "/report", runs), "");
  std::string error;
  auto read = autoplay::readReport(folder.path() + "/report", error);
  ASSERT_TRUE(read) << error;
  ASSERT_EQ(read->size(), 2u);
  EXPECT_DOUBLE_EQ((*read)[1].skill, 0.9);
  ASSERT_EQ((*read)[0].attempts.size(), 4u);
  const AttemptRecord& bought = (*read)[0].attempts[3];
  EXPECT_EQ(bought.knivesBought, "Knife_4");
  EXPECT_EQ(bought.knifeApples, 50);
  EXPECT_TRUE((*read)[0].attempts[2].skipped);
  EXPECT_DOUBLE_EQ((*read)[0].attempts[1].seconds, 31.25);
  EXPECT_EQ((*read)[1].knives.size(), 2u);

  std::string stages = contents(folder.path() + "/report/stages.csv");
  // Stage 1 at skill 0.30: after the counts checked in the test above come 16 apples gained (6 +
  // 10), 2 spent, 2 stars, the seconds and the balance of 34 after the second attempt.
  EXPECT_NE(stages.find("0.30,1,2,32,3,1,1,0,16,2,2,51.75,34\n"), std::string::npos) << stages;
  std::string page = contents(folder.path() + "/report/report.html");
  // Five charts, each with a line per skill, and nothing fetched from elsewhere.
  std::regex charts("<svg "), lines("<polyline ");
  EXPECT_EQ(std::distance(std::sregex_iterator(page.begin(), page.end(), charts), std::sregex_iterator()), 5);
  // Two runs in each of five charts make ten lines; a third run would make it 15.
  EXPECT_EQ(std::distance(std::sregex_iterator(page.begin(), page.end(), lines), std::sregex_iterator()), 10);
  // contents gives empty text for a file it cannot open, which would pass these three searches
  // too; the counts above are what prove that the page was written.
  EXPECT_EQ(page.find("<script"), std::string::npos);
  EXPECT_EQ(page.find("src="), std::string::npos);
  EXPECT_EQ(page.find("href="), std::string::npos);
  EXPECT_NE(page.find("<title>Knife_4</title>"), std::string::npos);
}

TEST(SimulatorReport, AFileThatIsNotOursIsRefused) {
  testing_support::TempFolder folder;
  ASSERT_EQ(autoplay::writeReport(folder.path(), {sampleRun(0.5)}), "");
  // The line is appended after the sample's four attempts and the one line before them, so it is
  // the sixth, and the error has to name that line.
  std::ofstream(folder.file("run.csv"), std::ios::app) << "0.50,1,x\n";
  std::string error;
  EXPECT_FALSE(autoplay::readReport(folder.path(), error));
  EXPECT_NE(error.find("run.csv:6"), std::string::npos) << error;
  // A separate string, so the text left by the first refusal cannot satisfy the check on the
  // second.
  std::string missing;
  EXPECT_FALSE(autoplay::readReport(folder.file("nothing"), missing));
  EXPECT_NE(missing.find("missing"), std::string::npos) << missing;
}
