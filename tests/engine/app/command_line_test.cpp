/*
 * Parses argument lists with a game option, --level, next to the engine's own and checks the
 * values, errors and help text. LevelOption supplies two callbacks: read takes arguments as the
 * parser reaches them, and check can refuse the result afterwards. Both work on one shared number,
 * which the test inspects after parsing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/CommandLine.h"

namespace {

// A game's own option, --level N from 1 to 9, which wants --headless to be of use.
struct LevelOption {
  // Held by shared_ptr because the callbacks keep their own copy of the pointer: the test sees
  // what read stored, and the number outlives this struct if the callbacks do.
  std::shared_ptr<int> level = std::make_shared<int>(0);

  engine::GameOptions options() const {
    engine::GameOptions game;
    // Returning false says the argument is not the game's; true says it was recognised, even when
    // error is set. at is left on the last argument used, so --level 3 ends on the 3.
    game.read = [level = level](const std::vector<std::string>& arguments, std::size_t& at, std::string& error) {
      if (arguments[at] != "--level") return false;
      // The bound is tested before the next argument is read, and size 1 rules out values such as
      // 10.
      if (at + 1 >= arguments.size() || arguments[at + 1].size() != 1 || arguments[at + 1][0] < '1' ||
          arguments[at + 1][0] > '9') {
        error = "--level needs 1 to 9";
        return true;
      }
      *level = arguments[++at][0] - '0';
      return true;
    };
    game.check = [level = level] { return *level == 7 ? std::string("level 7 is closed") : std::string(); };
    game.help = "  --level N           start at level N\n";
    return game;
  }
};

}  // namespace

TEST(CommandLine, TheGamesOwnOptionsAreReadBesideTheEnginesAndCheckedAfter) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;  // a fragment of the message; empty when understood
    int level = 0;
  };
  const Case cases[] = {
      {{"--headless", "--level", "3", "--frames", "2"}, "", 3},
      {{"--level", "9", "--seed", "4"}, "", 9},
      {{"--level"}, "--level needs 1 to 9"},
      {{"--level", "x", "--headless"}, "--level needs 1 to 9"},
      {{"--level", "7"}, "level 7 is closed"},
      {{"--levels", "3"}, "unknown option --levels"},
      {{"--frames", "3", "--level", "2"}, "--frames works only with --headless"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& argument : c.arguments) line += argument + " ";
    SCOPED_TRACE(line);
    // A fresh option for each case, so a level read earlier cannot carry over.
    LevelOption level;
    const engine::ParsedCommandLine parsed = engine::parseCommandLine(c.arguments, level.options());
    if (!c.error.empty()) {
      EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
      continue;
    }
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(*level.level, c.level);
  }
  EXPECT_EQ(engine::parseCommandLine({"--level", "3"}).error, "unknown option --level") << "without the game's options";
}

TEST(CommandLine, TheHelpNamesTheGamesFolderAndPutsItsOptionsAmongTheRunsOwn) {
  const std::string help = engine::usage("knives", "knife-data", LevelOption().options().help);
  EXPECT_EQ(help.find("usage: knives [options]\n"), 0u) << help;
  EXPECT_NE(help.find("(default: $XDG_DATA_HOME/knife-data)"), std::string::npos) << help;
  const size_t frames = help.find("--frames N"), level = help.find("--level N"), screenshot = help.find("--screenshot");
  ASSERT_NE(level, std::string::npos) << help;
  EXPECT_LT(frames, level);
  EXPECT_LT(level, screenshot);
  // Without a folder argument the program's name is used for it.
  EXPECT_NE(engine::usage("knives").find("(default: $XDG_DATA_HOME/knives)"), std::string::npos);
}
