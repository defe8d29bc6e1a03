#pragma once
// Runs the tarvelo program in a child process and collects its exit status and output.
#include <map>
#include <string>
#include <vector>

namespace testing_support {

struct ProgramResult {
  int exitStatus = -1;  // -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// `environment` entries replace or add variables; an empty value removes the variable.
ProgramResult runProgram(const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment = {});

// The program built with the tests, and a run of another file (a copy of it elsewhere).
std::string builtProgram();
ProgramResult runProgramFile(const std::string& program, const std::vector<std::string>& arguments,
                             const std::map<std::string, std::string>& environment = {});

}  // namespace testing_support
