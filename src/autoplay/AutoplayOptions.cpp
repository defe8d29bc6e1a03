#include "autoplay/AutoplayOptions.h"

#include <charconv>
#include <string>
#include <vector>

namespace autoplay {
namespace {

bool readStages(const std::string& text, int& stages) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stages);
  return error == std::errc() && end == text.data() + text.size() && stages >= 1;
}

}  // namespace

engine::GameOptions commandLineOptions(std::shared_ptr<Request> request) {
  engine::GameOptions options;
  options.read = [request](const std::vector<std::string>& arguments, std::size_t& at, std::string& error) {
    const std::string& argument = arguments[at];
    if (argument == "--autoplay") {
      request->autoplay = true;
      return true;
    }
    if (argument != "--stages") return false;
    if (at + 1 >= arguments.size()) {
      error = "option " + argument + " needs a value";
      return true;
    }
    const std::string& text = arguments[++at];
    if (!readStages(text, request->stages)) error = "--stages needs a whole number of stages from 1 up, not \"" + text + "\"";
    return true;
  };
  options.check = [request]() -> std::string {
    return request->stages > 0 && !request->autoplay ? "--stages works only with --autoplay" : "";
  };
  options.help =
      "  --autoplay          let a bot play (with --headless: as fast as the machine allows)\n"
      "  --stages N          with --autoplay: play N stages, print what happened, then exit\n";
  return options;
}

}  // namespace autoplay
