// The update check without a host, on the program's own stderr, as a player running it sees it.
#include <gtest/gtest.h>

#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace {

int linesWith(const std::string& text, const std::string& fragment) {
  int found = 0;
  for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++found;
  return found;
}

}  // namespace

TEST(ProgramRun, WithTheShippedSettingsTheCheckIsOneDebugLineAndNoRequest) {
  testing_support::TempFolder folder;  // its own data folder, and no settings file of a player's
  const testing_support::ProgramResult result = testing_support::runProgram(
      {"--verbose", "--headless", "--frames", "90", "--data-dir", folder.file("data")},
      {{"XDG_CONFIG_HOME", folder.file("config")}});
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(linesWith(result.err, "Debug: update check: no update host is set, so no check is made\n"), 1) << result.err;
  EXPECT_EQ(linesWith(result.err, "Error"), 0) << result.err;
}
