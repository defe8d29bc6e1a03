#pragma once
// Runs the tarvelo program in a child process and collects its exit status and output.
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct ProgramResult {
  int exitStatus = -1;  // -1 when the program did not exit normally
  bool killed = false;  // it was still running when its time was up, and was killed
  std::string out;
  std::string err;
};

struct ProgramRunOptions {
  // Entries replace or add variables; an empty value removes the variable.
  std::map<std::string, std::string> environment;
  // Run as the unprivileged user of the permission tests (see Unprivileged.h).
  bool unprivileged = false;
  // Killed with SIGKILL when still running after this long.
  std::optional<std::chrono::milliseconds> killAfter;
};

// The program built with the tests, and a run of another file (a copy of it elsewhere).
std::string builtProgram();
ProgramResult runProgramFile(const std::string& program, const std::vector<std::string>& arguments,
                             const ProgramRunOptions& options);
inline ProgramResult runProgramFile(const std::string& program, const std::vector<std::string>& arguments,
                                    const std::map<std::string, std::string>& environment = {}) {
  return runProgramFile(program, arguments, ProgramRunOptions{environment, false, std::nullopt});
}

inline ProgramResult runProgram(const std::vector<std::string>& arguments, const ProgramRunOptions& options) {
  return runProgramFile(builtProgram(), arguments, options);
}
inline ProgramResult runProgram(const std::vector<std::string>& arguments,
                                const std::map<std::string, std::string>& environment = {}) {
  return runProgram(arguments, ProgramRunOptions{environment, false, std::nullopt});
}

}  // namespace testing_support
