// A program run as a child process, as a script or a terminal runs it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace vestro {

class ChildProcess {
 public:
  // Starts program with args (argv[0] is program), its standard output and
  // error going to the files outputBase + ".stdout" and ".stderr", each
  // "NAME=value" of environment added to what it inherits.
  ChildProcess(const std::string& outputBase, const std::string& program,
               const std::vector<std::string>& args,
               const std::vector<std::string>& environment = {});
  // Kills the process if it is still running.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }

  // Waits up to limit for the process to have a handler of its own for
  // signal (its SigCgt mask in /proc); false when it never had one.
  [[nodiscard]] bool WaitUntilCatches(int signal, std::chrono::milliseconds limit) const;
  // Waits up to limit for the process to end; false when it is still running.
  [[nodiscard]] bool WaitFor(std::chrono::milliseconds limit);
  // Waits for the process to end and returns its wait status.
  int Wait();

  int status() const { return status_; }
  std::string out() const;
  std::string err() const;

 private:
  std::string out_, err_;
  pid_t pid_ = -1;
  bool ended_ = false;
  int status_ = 0;
};

// What a program that ran to its end left: its exit status (-1 when it did
// not exit normally), standard output and standard error.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Runs program with args to its end, its output in files beside outputBase.
Outcome RunProgram(const std::string& outputBase, const std::string& program,
                   const std::vector<std::string>& args,
                   const std::vector<std::string>& environment = {});

}  // namespace vestro
