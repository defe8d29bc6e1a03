#pragma once
// The program's options, parsed from its command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
  bool autoplay = false;  // a bot plays through the game's own controls
  int stages = 0;         // with --autoplay: stages to play before exiting; 0 plays on
  std::optional<std::string> screenshot;  // headless: draw offscreen and save the last frame to this PNG
  int windowWidth = 540;  // the window (or the screenshot) in pixels
  int windowHeight = 960;
};

struct ParsedCommandLine {
  Options options;
  std::string error;  // empty when the command line was understood
};

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);
std::string usage(const std::string& program);

}  // namespace engine
