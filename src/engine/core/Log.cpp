/*
 * Sends messages to stderr with a prefix for their level, debug ones only when verbose, and keeps
 * copies in memory for lines() and count() to read.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine::Log {
namespace {
bool verboseLines = false;
std::vector<Line> written;

constexpr size_t kKeptLines = 10000;

void write(Level level, std::string_view text) {
  static constexpr const char* prefixes[] = {"Debug: ", "Warning: ", "Error: "};
  std::fprintf(stderr, "%s%.*s\n", prefixes[static_cast<int>(level)], static_cast<int>(text.size()), text.data());
  // From the 10001st on, a message is printed but not kept, so count() misses it; clearLines()
  // makes room again.
  if (written.size() < kKeptLines) written.push_back({level, std::string(text)});
}
}  // namespace

void setVerbose(bool value) { verboseLines = value; }
bool verbose() { return verboseLines; }

void debug(std::string_view text) {
  if (verboseLines) write(Level::Debug, text);
}
void warning(std::string_view text) { write(Level::Warning, text); }
void error(std::string_view text) { write(Level::Error, text); }

const std::vector<Line>& lines() { return written; }
void clearLines() { written.clear(); }

// An empty fragment counts every kept line of the level.
int count(Level level, std::string_view fragment) {
  int found = 0;
  for (const Line& line : written)
    if (line.level == level && line.text.find(fragment) != std::string::npos) ++found;
  return found;
}

}  // namespace engine::Log
