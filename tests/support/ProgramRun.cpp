/*
 * Runs a program in a forked child whose output and errors go to files in a temporary folder, then
 * reads them back once the child has ended. Because these are files and not pipes, the parent can
 * simply wait without the child blocking on a full pipe. What the child needs from the parent's
 * user is set up before it gives up root, and the exec comes last. The temporary folders last
 * until the result has been filled.
 */
#include "support/ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/ShippedAssets.h"
#include "support/TempFolder.h"
#include "support/Unprivileged.h"

namespace testing_support {
namespace {

// A file that cannot be opened gives "", the same as an empty one.
std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Waits for the child, killing it once `killAfter` has passed; true when it had to be killed.
bool waitOrKill(pid_t child, int& status, std::optional<std::chrono::milliseconds> killAfter) {
  if (!killAfter) {
    waitpid(child, &status, 0);
    return false;
  }
  const auto deadline = std::chrono::steady_clock::now() + *killAfter;
  // The child is asked about before the clock, so one that has already ended is not reported as
  // killed.
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(child, SIGKILL);
      // Reaps the killed child, so that no zombie stays behind and `status` tells of the signal.
      waitpid(child, &status, 0);
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

}  // namespace

std::string builtProgram() { return TARVELO_PROGRAM; }

ProgramResult runProgramFile(const std::string& given, const std::vector<std::string>& arguments,
                             const ProgramRunOptions& options) {
  // The unprivileged user may not reach into the build tree (a checkout under a private folder),
  // so it runs an installed-style copy: <folder>/games/<program> beside <folder>/share/tarvelo.
  std::optional<TempFolder> staged;
  std::string program = given;
  if (options.unprivileged) {
    namespace fs = std::filesystem;
    const fs::path root(staged.emplace().path());
    // mkdtemp makes the folder for its owner alone (0700); without these bits the other user could
    // not reach the copy.
    fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    fs::create_directories(root / "games");
    fs::create_directories(root / "share");
    program = (root / "games" / fs::path(given).filename()).string();
    fs::copy_file(given, program);
    fs::copy(shippedAssets(), root / "share" / "tarvelo", fs::copy_options::recursive);
  }
  TempFolder folder;
  std::string outPath = folder.file("out"), errPath = folder.file("err");
  pid_t child = fork();
  if (child == 0) {
    // Each run starts without the sprite rasters of earlier runs, and never writes the user's.
    setenv("XDG_CACHE_HOME", folder.file("cache").c_str(), 1);
    // Applied after the cache folder, so a caller's own XDG_CACHE_HOME wins.
    for (const auto& [name, value] : options.environment) {
      if (value.empty()) {
        unsetenv(name.c_str());
      } else {
        setenv(name.c_str(), value.c_str(), 1);
      }
    }
    // Opened before root is given up, as `folder` is closed to the unprivileged user; the open
    // descriptors stay usable after the drop.
    int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, 1);
    dup2(err, 2);
    // _exit skips the exit handlers and stdio buffers inherited from the parent, whose pending
    // output would otherwise appear twice.
    if (options.unprivileged && !dropPrivileges().empty()) _exit(126);
    std::vector<char*> argv;
    std::string name = program;
    argv.push_back(name.data());
    // execv takes writable char pointers, so they point into copies, which must not change before
    // the call.
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Reached only when execv failed; 127 is also what a shell gives for a command it cannot find.
    _exit(127);
  }
  int status = 0;
  ProgramResult result;
  result.killed = waitOrKill(child, status, options.killAfter);
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = readFile(outPath);
  result.err = readFile(errPath);
  return result;
}

}  // namespace testing_support
