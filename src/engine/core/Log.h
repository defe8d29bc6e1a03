#pragma once
// Debug lines (only when verbose), warnings and errors (always), all to stderr, each after the
// name of its level ("Error: the server answered with status 503"). The lines written are also
// kept without that prefix, so tests can read what was logged. Text from outside the program
// goes through engine::printable (Printable.h) before it joins a line.
#include <string>
#include <string_view>
#include <vector>

namespace engine::Log {

enum class Level { Debug, Warning, Error };

struct Line {
  Level level;
  std::string text;
};

void setVerbose(bool verbose);
bool verbose();
void debug(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);

const std::vector<Line>& lines();
void clearLines();
// How many kept lines of this level contain `fragment`.
int count(Level level, std::string_view fragment);

}  // namespace engine::Log
