/*
 * Plays several skills in parallel by starting this same program once per skill and merging the
 * results. Each child gets its own temporary folder, rewritten arguments and an output file in
 * place of standard output. The children are started first and waited for afterwards, in the order
 * of the skills. Their output is then replayed and their reports read before the folders are
 * deleted, and a joint report is written if nothing failed.
 */
#include "autoplay/SkillRuns.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "autoplay/ReportFiles.h"

namespace autoplay {
namespace {

namespace fs = std::filesystem;

struct SkillProcess {
  double skill;
  fs::path folder;  // temporary: the data folder, the report and the output of the run
  // Holds what fork returned, so it stays -1 when the process could not be started.
  pid_t child = -1;
};

std::string skillText(double skill) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", skill);
  return text;
}

std::optional<fs::path> temporaryFolder(std::string& error) {
  std::error_code failed;
  fs::path base = fs::temp_directory_path(failed);
  if (failed) base = "/tmp";
  std::string pattern = (base / "tarvelo-skill-XXXXXX").string();
  // mkdtemp replaces the X's in place, so it needs the string's own writable buffer, and
  // afterwards the pattern is the path of the new folder.
  if (!mkdtemp(pattern.data())) {
    error = "cannot make a temporary folder in " + base.string();
    return std::nullopt;
  }
  return fs::path(pattern);
}

// The arguments of one skill's run: ours without the skills, the data folder and the report.
std::vector<std::string> childArguments(const std::vector<std::string>& arguments, double skill, const fs::path& folder,
                                        std::optional<std::string>& dataDir) {
  std::vector<std::string> out;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    // These options take a value, so the following argument is dropped with them: "--headless
    // --skill 1" leaves "--headless". One standing last without a value is passed on as it is.
    if ((a == "--skill" || a == "--data-dir" || a == "--report") && i + 1 < arguments.size()) {
      if (a == "--data-dir") dataDir = arguments[i + 1];
      ++i;
      continue;
    }
    out.push_back(a);
  }
  for (const std::string& a : {std::string("--skill"), skillText(skill), std::string("--data-dir"), (folder / "data").string(),
                               std::string("--report"), (folder / "report").string()})
    out.push_back(a);
  return out;
}

pid_t start(const std::vector<std::string>& arguments, const fs::path& output) {
  // From here two processes run this code. The parent leaves with the child's id, or -1 on
  // failure; the child goes on below and never returns to the caller.
  pid_t child = fork();
  if (child != 0) return child;
  int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (out >= 0) {
    // Only standard output is redirected; errors still go to the parent's error stream. If the
    // file cannot be opened, the child keeps the parent's output.
    dup2(out, STDOUT_FILENO);
    close(out);
  }
  std::vector<char*> argv;
  static char program[] = "tarvelo";
  argv.push_back(program);
  // The pointers refer to the strings of the arguments, which live until execv replaces the
  // process. The list must end with a null pointer.
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // On Linux this path is the running program itself, wherever it is installed. execv returns only
  // if it fails.
  execv("/proc/self/exe", argv.data());
  std::perror("tarvelo: cannot start a run of a skill");
  // Unlike exit, this does not flush output buffers copied from the parent by fork, whose text
  // would otherwise appear twice. The status makes the parent count the run as failed.
  _exit(127);
}

}  // namespace

std::optional<int> runSkillsSideBySide(const std::vector<std::string>& arguments, const Request& request) {
  if (request.skills.size() < 2) return std::nullopt;
  bool headless = false;
  for (const std::string& a : arguments) headless |= a == "--headless";
  if (!headless) {
    std::fprintf(stderr, "tarvelo: several skills play only with --headless\n");
    return 2;
  }
  std::vector<SkillProcess> runs;
  int status = 0;
  for (double skill : request.skills) {
    std::string error;
    std::optional<fs::path> folder = temporaryFolder(error);
    if (!folder) {
      std::fprintf(stderr, "tarvelo: %s\n", error.c_str());
      status = 1;
      // Runs started before this are still waited for and cleaned up below.
      break;
    }
    std::optional<std::string> given;
    std::vector<std::string> own = childArguments(arguments, skill, *folder, given);
    std::error_code failed;
    fs::create_directories(*folder / "data", failed);
    // A given data folder is the starting point of every skill, as a copy.
    if (given && fs::is_directory(*given))
      fs::copy(*given, *folder / "data", fs::copy_options::recursive | fs::copy_options::overwrite_existing, failed);
    // The run is started even so, but the status stays 1 and no joint report is written.
    if (failed) {
      std::fprintf(stderr, "tarvelo: cannot prepare the data folder of skill %g: %s\n", skill, failed.message().c_str());
      status = 1;
    }
    runs.push_back({skill, *folder, start(own, *folder / "output.txt")});
  }
  std::vector<SkillRun> reports;
  for (SkillProcess& run : runs) {
    int childStatus = 0;
    // The check matters: waitpid with -1 would wait for any child and take the status of another
    // run.
    if (run.child > 0) waitpid(run.child, &childStatus, 0);
    // A child ended by a signal did not exit normally and counts as failed, too.
    const bool fine = run.child > 0 && WIFEXITED(childStatus) && WEXITSTATUS(childStatus) == 0;
    std::ifstream output(run.folder / "output.txt");
    for (std::string line; std::getline(output, line);) std::printf("skill %s: %s\n", skillText(run.skill).c_str(), line.c_str());
    if (!fine) {
      std::fprintf(stderr, "tarvelo: the run of skill %g failed\n", run.skill);
      status = 1;
    }
    std::string error;
    // An unreadable report is named only if the run itself went well; otherwise its failure has
    // been reported already.
    if (auto read = readReport(run.folder / "report", error))
      reports.insert(reports.end(), read->begin(), read->end());
    else if (fine) {
      std::fprintf(stderr, "tarvelo: %s\n", error.c_str());
      status = 1;
    }
    std::error_code ignored;
    fs::remove_all(run.folder, ignored);
  }
  std::fflush(stdout);
  if (!request.reportFolder.empty() && status == 0) {
    if (std::string fault = writeReport(request.reportFolder, reports); !fault.empty()) {
      std::fprintf(stderr, "tarvelo: %s\n", fault.c_str());
      status = 1;
    }
  }
  return status;
}

}  // namespace autoplay
