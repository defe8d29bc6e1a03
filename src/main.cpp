// Tarvelo: the program. Reads the command line and runs the game.
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "layout/GameLayout.h"
#include "services/PathsInUse.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  engine::Game game = tarvelo::gameDefinition();
  engine::ParsedCommandLine parsed = engine::parseCommandLine(arguments, game.options);
  // Made before the checks because both the error message and the help print it.
  const std::string usage = engine::usage(game.command, game.dataFolder, game.options.help);
  // Errors come first, so a faulty command line fails with status 2 even if it also asks for help.
  // The message goes to stderr, while help and version go to stdout and return 0.
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "%s: %s\n%s", game.command.c_str(), parsed.error.c_str(), usage.c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::printf("%s %s, a one-finger knife-throwing game.\n%s%s", game.name.c_str(), game.version.c_str(), usage.c_str(),
                pathsInUse(parsed.options, game).c_str());
    return 0;
  }
  if (parsed.options.version) {
    std::printf("%s %s\n", game.command.c_str(), game.version.c_str());
    return 0;
  }
  // A returned status ends the program here; an empty result lets the game start as usual.
  if (game.runInstead)
    if (std::optional<int> status = game.runInstead(arguments)) return *status;
  // `game` is moved from here and must not be read afterwards.
  engine::Application application(parsed.options, std::move(game));
  application.exitProgram(application.run());
}
