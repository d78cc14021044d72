/*
 * Reads the clocks of the game's process from outside, while it runs.
 */
#include "bench/running_program.h"

#include <stdexcept>

namespace sous {

Timing RunningProgram::Spent() {
  clockid_t clock{};
  if (process.HasEnded() || clock_getcpuclockid(process.Id(), &clock) != 0) {
    throw std::runtime_error("the game has ended");
  }
  // Only the real time needs its start taken off, as the process's processor clock counts from its
  // own beginning.
  return Timing::Now(clock) - Timing{.real = began};
}

}  // namespace sous
