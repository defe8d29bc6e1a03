#pragma once
// The program's options, parsed from its command line.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/DrawingPath.h"

namespace engine {

struct Options {
  bool help = false;
  bool version = false;
  bool verbose = false;
  bool headless = false;
  int frames = -1;  // headless: frames to run before exiting; -1 runs until quit
  std::optional<std::string> dataDir;
  std::optional<std::string> settingsFile;  // read over the defaults and the player's settings file
  std::optional<std::uint64_t> seed;
  std::optional<std::string> screenshot;  // headless: draw offscreen and save the last frame to this PNG
  int windowWidth = 540;  // the window (or the screenshot) in pixels
  int windowHeight = 960;
  DrawingPath renderer = DrawingPath::Auto;  // how a window draws (see DrawingPath.h)
};

struct ParsedCommandLine {
  Options options;
  std::string error;  // empty when the command line was understood
};

// The options a game adds to the engine's own. The game keeps what they chose.
struct GameOptions {
  // Reads the option at arguments[at] and the values after it, leaving `at` on the last one
  // read. False when the option is not one of the game's; `error` is set when it is but its
  // value is wrong.
  std::function<bool(const std::vector<std::string>& arguments, std::size_t& at, std::string& error)> read = {};
  // Once the whole line is read: why the game's options do not go together, or empty.
  std::function<std::string()> check = {};
  // Their lines in the help text, each "  --name VALUE        what it does\n".
  std::string help = {};
};

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments, const GameOptions& game = {});
// The help text. The progress folder is shown as $XDG_DATA_HOME/<dataFolder>, the program's name
// when no folder is given; the game's options come after the options that set how a run goes
// and before those of its pictures.
std::string usage(const std::string& program, const std::string& dataFolder = "", const std::string& gameHelp = "");

}  // namespace engine
