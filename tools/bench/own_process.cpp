/*
 * Runs a piece of work in a forked child and turns its failure into an exception in the parent.
 * Nothing that the work changes in ordinary memory comes back, so a result has to travel through
 * shared memory.
 */
#include "bench/own_process.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sous {

void RunInOwnProcess(const std::function<void()>& work) {
  // Text still in the buffer would be copied into the child and printed twice.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    try {
      work();
    } catch (const std::exception& error) {
      fmt::print(stderr, "bench: {}\n", error.what());
      std::exit(EXIT_FAILURE);
    }
    // Leaves here so that the child never returns into the caller's code; exit also flushes the
    // rows it has printed.
    std::exit(EXIT_SUCCESS);
  }
  // A status other than zero covers both a failing exit code and a death by signal.
  if (int status = 0; child < 0 || waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error("a measurement failed");
  }
}

}  // namespace sous
