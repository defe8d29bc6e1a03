/*
 * Turns the bot's command line words into a filled Request and supplies the help text for them.
 * The two callbacks share one Request: the first reads a single option at a time and rejects a bad
 * value at once, the second judges how the options go together. That second step needs all options
 * read, since "--stages 5 --autoplay" is as good as the reverse order.
 */
#include "autoplay/AutoplayOptions.h"

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/FloatText.h"

namespace autoplay {
namespace {

// The whole text must be the number: "12" passes, while "12x", "+12", " 12" and an empty text
// fail. A failed read of "12x" still leaves 12 in `value`, so only the result tells whether to use
// it.
bool readWhole(const std::string& text, int& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// "0.3,0.5,0.7": each from 0 to 1, no skill twice.
bool readSkills(const std::string& text, std::vector<double>& skills) {
  skills.clear();
  std::stringstream list(text);
  std::string item;
  while (std::getline(list, item, ',')) {
    const auto read = engine::readDouble(item);
    // The range test is written as a negation so that NaN, which fails every comparison, is
    // refused too.
    if (!read || read->length != item.size() || !(read->value >= 0 && read->value <= 1)) return false;
    const double skill = read->value;
    for (double earlier : skills)
      if (earlier == skill) return false;
    skills.push_back(skill);
  }
  // getline yields no last empty item for "0.3,", so the trailing comma is looked for here. The
  // emptiness test must come first, as back() needs a non-empty text.
  return !skills.empty() && text.back() != ',';
}

}  // namespace

engine::GameOptions commandLineOptions(std::shared_ptr<Request> request) {
  engine::GameOptions options;
  // True means the argument belongs to the bot, even when its value is bad and `error` is set;
  // false leaves it unclaimed with `at` unmoved. The captured shared_ptr keeps the Request alive
  // as long as the callback.
  options.read = [request](const std::vector<std::string>& arguments, std::size_t& at, std::string& error) {
    const std::string& argument = arguments[at];
    if (argument == "--autoplay") {
      request->autoplay = true;
      return true;
    }
    if (argument == "--buy") {
      request->buy = true;
      return true;
    }
    if (argument != "--stages" && argument != "--skill" && argument != "--skip-after" && argument != "--report")
      return false;
    if (at + 1 >= arguments.size()) {
      error = "option " + argument + " needs a value";
      return true;
    }
    // Leaves `at` on the value, not after it: for "--stages 5" with `at` 0 it ends at 1.
    const std::string& text = arguments[++at];
    if (argument == "--stages" && !(readWhole(text, request->stages) && request->stages >= 1))
      error = "--stages needs a whole number of stages from 1 up, not \"" + text + "\"";
    if (argument == "--skill" && !readSkills(text, request->skills))
      error = "--skill needs a skill from 0 to 1, or several different ones such as 0.3,0.5,0.7, not \"" + text + "\"";
    if (argument == "--skip-after" && !(readWhole(text, request->skipAfter) && request->skipAfter >= 1))
      error = "--skip-after needs a whole number of lost attempts from 1 up, not \"" + text + "\"";
    if (argument == "--report") {
      request->reportFolder = text;
      if (text.empty()) error = "--report needs a folder";
    }
    return true;
  };
  options.check = [request]() -> std::string {
    // An option counts as given when its field differs from the default, which works because 0 is
    // refused for --stages and --skip-after and an empty folder for --report.
    const bool botOptions = request->stages > 0 || !request->skills.empty() || request->skipAfter > 0 || request->buy ||
                            !request->reportFolder.empty();
    if (botOptions && !request->autoplay)
      return "--stages, --skill, --skip-after, --buy and --report work only with --autoplay";
    if (!request->reportFolder.empty() && request->stages == 0) return "--report works only with --stages";
    if (request->skills.size() > 1 && request->stages == 0) return "several skills work only with --stages";
    return "";
  };
  options.help =
      "  --autoplay          let a bot play (with --headless: as fast as the machine allows)\n"
      "  --stages N          with --autoplay: play N stages, print what happened, then exit\n"
      "  --skill S           with --autoplay: play like a player of skill S, 0 to 1 (default 1, never\n"
      "                      misses); several, such as 0.3,0.5,0.7, play side by side, each on a\n"
      "                      temporary data folder of its own\n"
      "  --skip-after N      with --autoplay: pay the skip after N lost attempts at a stage in a row\n"
      "  --buy               with --autoplay: buy the cheapest locked knife whenever apples allow\n"
      "  --report DIR        with --autoplay and --stages: write stages.csv, run.csv, knives.csv and\n"
      "                      report.html into DIR\n";
  return options;
}

}  // namespace autoplay
