// The update check's lines on the program's own stderr, as a player running it sees them.
#include <gtest/gtest.h>

#include <fstream>

#include "../services/ScopedVariable.h"
#include "LocalServers.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

using testing_support::runProgram;
using update_test::HttpsServer;

namespace {

int linesWith(const std::string& text, const std::string& fragment) {
  int found = 0;
  for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++found;
  return found;
}

class ProgramRun : public ::testing::Test {
 protected:
  // A headless run of 90 frames with its own data folder and no settings file of a player's.
  testing_support::ProgramResult run(std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), {"--headless", "--frames", "90", "--data-dir", folder_.file("data")});
    return runProgram(arguments, {{"XDG_CONFIG_HOME", folder_.file("config")},
                                  {"TARVELO_CA_FILE", update_test::serverCertificate().certificateFile}});
  }

  testing_support::TempFolder folder_;
};

}  // namespace

TEST_F(ProgramRun, WithTheShippedSettingsTheCheckIsOneDebugLineAndNoRequest) {
  const testing_support::ProgramResult result = run({"--verbose"});
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(linesWith(result.err, "Debug: update check: no update host is set, so no check is made\n"), 1) << result.err;
  EXPECT_EQ(linesWith(result.err, "Error"), 0) << result.err;
}

TEST_F(ProgramRun, AFailedCheckIsOneLineWithOnePrefix) {
  HttpsServer server;
  server.serve("Update_Available.json", "", "503 Service Unavailable");
  const std::string settings = folder_.file("settings.json");
  std::ofstream(settings) << R"({"updateHost": ")" << server.origin() << R"("})";
  const testing_support::ProgramResult result = run({"--settings", settings});
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(result.err, "Error: the server answered with status 503\n");
}
