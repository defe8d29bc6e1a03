#pragma once
// A forked child running part of a test: a second copy of the game, one that gets killed, or one
// whose limits or user must not touch the test program itself. Two pipes let the child say when
// it is ready and wait until the parent lets it go; a third carries what the child found to the
// parent. The child ends with _exit, so the test framework's exit handlers run only in the parent.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace testing_support {

class ChildProcess {
 public:
  // `body` runs in the child; what it returns is the child's exit status.
  explicit ChildProcess(const std::function<int(ChildProcess&)>& body) {
    if (pipe(toParent_) != 0 || pipe(toChild_) != 0 || pipe(report_) != 0) {
      ADD_FAILURE() << "pipe failed";
      return;
    }
    pid_ = fork();
    if (pid_ == 0) {
      close(toParent_[0]);
      close(toChild_[1]);
      close(report_[0]);
      _exit(body(*this));
    }
    if (pid_ < 0) ADD_FAILURE() << "fork failed";
    close(toParent_[1]);
    close(toChild_[0]);
    close(report_[1]);
  }
  ~ChildProcess() {
    if (pid_ > 0 && !waited_) {
      kill(pid_, SIGKILL);
      wait();
    }
    close(toParent_[0]);
    close(toChild_[1]);
    close(report_[0]);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // In the child.
  void tellParent() {
    const char ready = 1;
    if (write(toParent_[1], &ready, 1) != 1) _exit(120);
  }
  // One line of what the child found, for the parent's failure message.
  void report(const std::string& line) {
    const std::string text = line + "\n";
    if (write(report_[1], text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(121);
  }
  void waitForParent() {
    char ignored;
    while (read(toChild_[0], &ignored, 1) > 0) {
    }
  }

  // In the parent. False when the child ended without telling.
  bool heardFromChild() {
    char ready = 0;
    return read(toParent_[0], &ready, 1) == 1;
  }
  void letChildGo() {
    close(toChild_[1]);
    toChild_[1] = -1;
  }
  // The child's wait status, as waitpid gives it.
  int wait() {
    letChildGo();
    char buffer[512];
    for (ssize_t got; (got = read(report_[0], buffer, sizeof buffer)) > 0;)
      reportText_.append(buffer, static_cast<size_t>(got));
    int status = -1;
    if (pid_ > 0) waitpid(pid_, &status, 0);
    waited_ = true;
    return status;
  }
  // What the child reported, once it has been waited for.
  const std::string& reported() const { return reportText_; }

 private:
  pid_t pid_ = -1;
  bool waited_ = false;
  int toParent_[2] = {-1, -1};
  int toChild_[2] = {-1, -1};
  int report_[2] = {-1, -1};
  std::string reportText_;
};

}  // namespace testing_support
