// The game killed at any moment of play never leaves progress behind that the next start cannot
// use: fifty autoplay runs on one data folder, each killed at a random moment.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "support/ProgramRun.h"
#include "support/SqliteFile.h"
#include "support/TempFolder.h"

using testing_support::runProgram;

namespace {

constexpr int kRuns = 50;
constexpr double kEarliestKill = 0.05;  // seconds
constexpr double kLatestKill = 2.0;

int storedNumber(const std::map<std::string, std::string>& values, const std::string& key) {
  auto found = values.find(key);
  return found == values.end() ? 0 : std::stoi(found->second);
}

}  // namespace

TEST(KilledRuns, LeaveASoundFileWhoseProgressOnlyGrows) {
  testing_support::TempFolder temp;
  const std::string folder = temp.file("tarvelo");
  const std::string file = folder + "/prefs.sqlite3";
  // The moments spread evenly over each order of magnitude, so that kills during start-up and
  // the first stages are as frequent as kills deep into a run.
  std::mt19937 random(2026);
  std::uniform_real_distribution<double> exponent(std::log(kEarliestKill), std::log(kLatestKill));

  int previousStage = 0;
  for (int run = 0; run < kRuns; ++run) {
    const double seconds = std::exp(exponent(random));
    SCOPED_TRACE("run " + std::to_string(run) + ", killed after " + std::to_string(seconds) + " s");
    testing_support::ProgramRunOptions options;
    options.killAfter = std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    // The bot plays on until the kill, however fast the machine and the game are.
    auto result = runProgram({"--headless", "--autoplay", "--data-dir", folder}, options);
    EXPECT_TRUE(result.killed) << "the run ended by itself with status " << result.exitStatus << ": " << result.err;
    EXPECT_EQ(result.err.find("another copy"), std::string::npos) << "a stale lock: " << result.err;
    EXPECT_EQ(result.err.find("damaged"), std::string::npos) << result.err;
    if (!std::filesystem::exists(file)) continue;  // killed before the store was created

    ASSERT_EQ(testing_support::integrityCheck(file), "ok");
    const auto values = testing_support::storedValues(file);
    const int stage = storedNumber(values, "Stage");
    EXPECT_GE(stage, previousStage) << "the highest unlocked stage went down";
    EXPECT_GE(storedNumber(values, "Apple"), 0);
    previousStage = stage;
  }
  EXPECT_GT(previousStage, 1) << "the runs made progress";

  auto last = runProgram({"--headless", "--frames", "1", "--data-dir", folder});
  EXPECT_EQ(last.exitStatus, 0) << last.err;
  EXPECT_EQ(last.err, "");
}
