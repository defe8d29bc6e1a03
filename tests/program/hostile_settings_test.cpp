// Settings files that once ended the program at start: the game starts with one line about each.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/ProgramRun.h"
#include "support/TempFolder.h"

using testing_support::runProgram;

namespace {

struct Hostile {
  const char* name;
  std::string text;
  const char* said;  // in the one line about the file
};

int count(const std::string& text, const std::string& fragment) {
  int found = 0;
  for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++found;
  return found;
}

}  // namespace

TEST(HostileSettings, TheGameStartsWithOneLineAboutTheFileWhereverItIs) {
  const std::vector<Hostile> files = {
      {"number too large", R"({"favourite": 1e400})", "it holds a number too large to read"},
      {"number too large in a known member", R"({"updateTimeoutSeconds": -1e400})", "a number too large"},
      {"NUL byte", std::string(R"({"storeLink": "https://example.com/a"})") + '\0' + "{}", "a NUL byte"},
      {"text after the document", R"({} {})", "not valid JSON"},
      {"a host of 100000 characters", R"({"updateHost": "https://)" + std::string(100000, 'a') + R"("})",
       "\"updateHost\" is ignored"},
      {"credentials in the host", R"({"updateHost": "https://user:secret@127.0.0.1:8"})", "\"updateHost\" is ignored"},
  };
  for (const Hostile& hostile : files) {
    for (bool given : {false, true}) {
      const std::string where = std::string(hostile.name) + (given ? ", given with --settings" : ", the player's file");
      testing_support::TempFolder folder;
      const std::filesystem::path file =
          given ? std::filesystem::path(folder.file("given.json"))
                : std::filesystem::path(folder.file("config")) / "tarvelo" / "settings.json";
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file, std::ios::binary) << hostile.text;
      std::vector<std::string> arguments = {"--headless", "--frames", "3", "--data-dir", folder.file("data")};
      if (given) arguments.insert(arguments.end(), {"--settings", file.string()});
      const testing_support::ProgramResult result = runProgram(arguments, {{"XDG_CONFIG_HOME", folder.file("config")}});
      EXPECT_EQ(result.exitStatus, 0) << where << ": " << result.err;
      EXPECT_EQ(count(result.err, "\n"), 1) << where << ": " << result.err;
      EXPECT_EQ(count(result.err, "Warning: settings file \"" + file.string() + "\""), 1)
          << where << ": " << result.err;
      EXPECT_EQ(count(result.err, hostile.said), 1) << where << ": " << result.err;
    }
  }
}
