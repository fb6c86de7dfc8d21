/*
 * Runs a program in a forked child with its standard output and error sent to files. WaitFor polls
 * and Wait blocks; both set ended_ and status_ once waitpid reaps the child, so a later wait
 * returns the kept status and the destructor kills only an unreaped child.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <thread>

#include "tests/commands/temp_folder.h"

namespace vestro {

ChildProcess::ChildProcess(const std::string& outputBase, const std::string& program,
                           const std::vector<std::string>& args,
                           const std::vector<std::string>& environment)
    : out_(outputBase + ".stdout"), err_(outputBase + ".stderr") {
  // Everything the child needs is made before fork: after it, only
  // async-signal-safe calls.
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    const int out = open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    const int err = open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    // Exit status 127 from the child means an output file could not be set up or execv failed,
    // since execv returns only on failure.
    if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
    for (const std::string& e : environment) putenv(const_cast<char*>(e.c_str()));
    execv(program.c_str(), argv.data());
    _exit(127);
  }
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0 && !ended_) {
    // SIGKILL cannot be caught, so the waitpid after it returns once the child dies and leaves no
    // zombie.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

bool ChildProcess::WaitFor(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!ended_) {
    // With WNOHANG waitpid returns 0 while the child still runs; only a return of pid_ means it
    // was reaped and status_ filled.
    if (waitpid(pid_, &status_, WNOHANG) == pid_) {
      ended_ = true;
      break;
    }
    // A limit of 0 still checks the child once before giving up.
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

int ChildProcess::Wait() {
  if (!ended_ && waitpid(pid_, &status_, 0) == pid_) ended_ = true;
  return status_;
}

std::string ChildProcess::out() const { return ReadBytes(out_); }
std::string ChildProcess::err() const { return ReadBytes(err_); }

Outcome RunProgram(const std::string& outputBase, const std::string& program,
                   const std::vector<std::string>& args,
                   const std::vector<std::string>& environment) {
  ChildProcess child(outputBase, program, args, environment);
  const int status = child.Wait();
  // A child ended by a signal fails the test here, and its status becomes -1.
  EXPECT_TRUE(WIFEXITED(status)) << program << " ended with wait status " << status;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, child.out(), child.err()};
}

}  // namespace vestro
