#pragma once
// A forked child running part of a test: a second copy of the game, or one that gets killed.
// Two pipes let the child say when it is ready and wait until the parent lets it go. The child
// ends with _exit, so the test framework's exit handlers run only in the parent.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace engine::prefs_test {

class ChildProcess {
 public:
  // `body` runs in the child; what it returns is the child's exit status.
  explicit ChildProcess(const std::function<int(ChildProcess&)>& body) {
    if (pipe(toParent_) != 0 || pipe(toChild_) != 0) {
      ADD_FAILURE() << "pipe failed";
      return;
    }
    pid_ = fork();
    if (pid_ == 0) {
      close(toParent_[0]);
      close(toChild_[1]);
      _exit(body(*this));
    }
    if (pid_ < 0) ADD_FAILURE() << "fork failed";
    close(toParent_[1]);
    close(toChild_[0]);
  }
  ~ChildProcess() {
    if (pid_ > 0 && !waited_) {
      kill(pid_, SIGKILL);
      wait();
    }
    close(toParent_[0]);
    close(toChild_[1]);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // In the child.
  void tellParent() {
    const char ready = 1;
    if (write(toParent_[1], &ready, 1) != 1) _exit(120);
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
    int status = -1;
    if (pid_ > 0) waitpid(pid_, &status, 0);
    waited_ = true;
    return status;
  }

 private:
  pid_t pid_ = -1;
  bool waited_ = false;
  int toParent_[2] = {-1, -1};
  int toChild_[2] = {-1, -1};
};

}  // namespace engine::prefs_test
