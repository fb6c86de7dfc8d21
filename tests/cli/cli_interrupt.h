// Ctrl-C for a vestro-cli started as a child process, as a terminal sends it.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "tests/support/child_process.h"

namespace vestro {

// Sends cli SIGINT once it has its own handler for it and has run on for
// a while, and checks that it then ends as Ctrl-C ends a process. Without
// its handler Ctrl-C would end it the same way, by SIGINT: the signal waits
// for the handler, so the stop goes through it.
inline void InterruptAndExpectTheEnd(ChildProcess& cli, std::chrono::milliseconds runFor) {
  using namespace std::chrono_literals;
  ASSERT_TRUE(cli.WaitUntilCatches(SIGINT, 10s)) << "Ctrl-C is never caught";
  std::this_thread::sleep_for(runFor);
  ASSERT_EQ(kill(cli.pid(), SIGINT), 0);
  ASSERT_TRUE(cli.WaitFor(10s)) << "still running after Ctrl-C";
  EXPECT_TRUE(WIFSIGNALED(cli.status()) && WTERMSIG(cli.status()) == SIGINT)
      << "status " << cli.status();
}

}  // namespace vestro
