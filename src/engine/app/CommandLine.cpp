/*
 * Turns the argument list into Options or the first error met, and writes the help text. The
 * parser walks the list once, and an option with a value moves the index past that value. Names
 * the engine does not know are offered to the game's reader before they count as unknown. Rules
 * between options wait until the whole list is read, so the order of options on the line does not
 * affect them.
 */
#include "engine/app/CommandLine.h"

#include <charconv>

namespace engine {
namespace {

// The whole text must be the number: "12" passes, while "", "12px", "+12" and a value too large
// for the type are refused. For "12px" the 12 has already been written to `value`, so callers go
// by the result alone.
template <class Number>
bool parseNumber(const std::string& text, Number& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// "WIDTHxHEIGHT" in pixels, each side from 1 to 8192. SDL's offscreen drawing crashes on some
// larger sizes (11000 x 11000, for one), so none of them is taken.
bool parseSize(const std::string& text, int& width, int& height) {
  // The first "x" splits the text. "540x960x2" leaves "960x2" for the height, which parseNumber
  // refuses.
  size_t cross = text.find('x');
  if (cross == std::string::npos) return false;
  // Locals, so that a refused size leaves the caller's width and height as they were.
  int w = 0, h = 0;
  if (!parseNumber(text.substr(0, cross), w) || !parseNumber(text.substr(cross + 1), h)) return false;
  constexpr int kLargestSide = 8192;
  if (w < 1 || h < 1 || w > kLargestSide || h > kLargestSide) return false;
  width = w;
  height = h;
  return true;
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments, const GameOptions& game) {
  ParsedCommandLine parsed;
  Options& options = parsed.options;
  bool sized = false;
  bool chosenRenderer = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Takes the next argument whatever it looks like: "--data-dir --verbose" names a folder called
    // "--verbose". With nothing left it sets the error, and the caller breaks out of the loop.
    auto value = [&](std::string& out) {
      if (i + 1 >= arguments.size()) {
        parsed.error = "option " + argument + " needs a value";
        return false;
      }
      out = arguments[++i];
      return true;
    };
    std::string text;
    if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--version") {
      options.version = true;
    } else if (argument == "--verbose") {
      options.verbose = true;
    } else if (argument == "--headless") {
      options.headless = true;
    } else if (argument == "--frames") {
      if (!value(text)) break;
      // Negative counts are refused because -1, the default, stands for no limit.
      if (!parseNumber(text, options.frames) || options.frames < 0) {
        parsed.error = "--frames needs a whole number of frames, not \"" + text + "\"";
        break;
      }
    } else if (argument == "--data-dir") {
      if (!value(text)) break;
      options.dataDir = text;
    } else if (argument == "--settings") {
      if (!value(text)) break;
      options.settingsFile = text;
    } else if (argument == "--seed") {
      if (!value(text)) break;
      // Unsigned, so the parser refuses a minus sign instead of wrapping "-1" round to a huge
      // seed.
      std::uint64_t seed = 0;
      if (!parseNumber(text, seed)) {
        parsed.error = "--seed needs a non-negative whole number, not \"" + text + "\"";
        break;
      }
      options.seed = seed;
    } else if (argument == "--screenshot") {
      if (!value(text)) break;
      options.screenshot = text;
    } else if (argument == "--size") {
      if (!value(text)) break;
      if (!parseSize(text, options.windowWidth, options.windowHeight)) {
        parsed.error =
            "--size needs WIDTHxHEIGHT in pixels, each from 1 to 8192, such as 540x960, not \"" + text + "\"";
        break;
      }
      // Remembered apart from the numbers: "--size 540x960" equals the defaults and would
      // otherwise look like no option at all.
      sized = true;
    } else if (argument == "--renderer") {
      if (!value(text)) break;
      if (!parseDrawingPath(text, options.renderer)) {
        parsed.error = "--renderer needs auto, software or accelerated, not \"" + text + "\"";
        break;
      }
      chosenRenderer = true;
    } else if (game.read && game.read(arguments, i, parsed.error)) {
      // The game's reader has left `i` on the last argument it used, so the loop's own step
      // reaches the next option.
      if (!parsed.error.empty()) break;
    } else {
      parsed.error = "unknown option " + argument;
      break;
    }
  }
  // Each check from here on runs only while there is no error, so the first message is the one
  // reported.
  if (parsed.error.empty() && options.frames >= 0 && !options.headless)
    parsed.error = "--frames works only with --headless";
  if (parsed.error.empty() && game.check) parsed.error = game.check();
  if (parsed.error.empty() && options.screenshot && !options.headless)
    parsed.error = "--screenshot works only with --headless";
  if (parsed.error.empty() && sized && options.headless && !options.screenshot)
    parsed.error = "--size works only with a window or with --screenshot";
  if (parsed.error.empty() && chosenRenderer && options.headless)
    parsed.error = "--renderer works only with a window";
  return parsed;
}

// `gameHelp` goes in unchanged, so it must bring its own line ends. Without a data folder, a
// program called "game" shows $XDG_DATA_HOME/game.
std::string usage(const std::string& program, const std::string& dataFolder, const std::string& gameHelp) {
  return "usage: " + program +
         " [options]\n"
         "  --help              show this help and exit\n"
         "  --version           show the version and exit\n"
         "  --data-dir DIR      keep progress in DIR (default: $XDG_DATA_HOME/" +
         (dataFolder.empty() ? program : dataFolder) +
         ")\n"
         "  --settings FILE     read settings from FILE over the defaults and the player's settings\n"
         "  --seed N            make the run's random choices repeatable\n"
         "  --verbose           write debug lines to stderr\n"
         "  --headless          run without a window\n"
         "  --frames N          with --headless: run N frames, then exit\n" +
         gameHelp +
         "  --screenshot FILE   with --headless: draw offscreen and save the last frame as a PNG\n"
         "  --size WxH          the window's (or the screenshot's) size in pixels (default 540x960)\n"
         "  --renderer PATH     how the window draws: auto (the default: the GPU where there is one,\n"
         "                      otherwise software), software or accelerated\n";
}

}  // namespace engine
