#pragma once
// The rules a fuzz target checks after each input. A broken rule aborts, so that libFuzzer keeps
// the input that broke it; the corpus replay test reports it as a failure instead.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/core/Log.h"

namespace fuzzing {

inline std::function<void(const std::string& what)>& violation() {
  static std::function<void(const std::string&)> handler = [](const std::string& what) {
    std::fprintf(stderr, "broken rule: %s\n", what.c_str());
    std::abort();
  };
  return handler;
}

inline void require(bool holds, const std::string& what) {
  if (!holds) violation()(what);
}

// Every line logged since the last clearLines() is one printable line of bounded length.
inline void requirePrintableLog() {
  constexpr size_t kLongestLine = 2000;
  for (const engine::Log::Line& line : engine::Log::lines()) {
    require(line.text.size() <= kLongestLine, "a log line is " + std::to_string(line.text.size()) + " bytes long");
    for (char c : line.text)
      require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f, "a log line holds a control character");
  }
}

}  // namespace fuzzing
