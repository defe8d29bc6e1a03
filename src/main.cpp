// Tarvelo: the program. Reads the command line and runs the game.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "BuildInfo.h"
#include "engine/app/Application.h"
#include "layout/GameLayout.h"
#include "services/PathsInUse.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  engine::ParsedCommandLine parsed = engine::parseCommandLine(arguments);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "tarvelo: %s\n%s", parsed.error.c_str(), engine::usage("tarvelo").c_str());
    return 2;
  }
  engine::Game game = tarvelo::gameDefinition();
  if (parsed.options.help) {
    std::printf("Tarvelo %s, a one-finger knife-throwing game.\n%s%s", TARVELO_VERSION, engine::usage("tarvelo").c_str(),
                pathsInUse(parsed.options, game).c_str());
    return 0;
  }
  if (parsed.options.version) {
    std::printf("tarvelo %s\n", TARVELO_VERSION);
    return 0;
  }
  engine::Application application(parsed.options, std::move(game));
  return application.run();
}
