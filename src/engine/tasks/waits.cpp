/*
 * Polls waits for the scheduler and turns their outcome into a normal return or an exception in
 * the waiting task.
 */
#include "engine/tasks/waits.h"

#include "engine/core/game_time.h"
#include "engine/tasks/scheduler.h"

namespace sous {

bool Wait::Poll() noexcept {
  try {
    return token.IsCancelled() || IsOver();
  } catch (...) {
    // Kept for `await_resume`, which throws it inside the task instead of the scheduler's loop.
    failure = std::current_exception();
    return true;
  }
}

void Wait::await_resume() {
  if (failure) std::rethrow_exception(failure);
  if (token.IsCancelled()) OnCancelled();
  token.ThrowIfCancelled();
}

void Wait::Enqueue(TaskState& task) {
  Scheduler::Current().ResumeAfter(task.shared_from_this(), *this);
}

void EndOfFrame::Enqueue(TaskState& task) {
  Scheduler::Current().ResumeAtEndOfFrame(task.shared_from_this());
}

bool Seconds::IsOver() {
  // One second at a delta of 0.5 leaves 0.5, then 0, so the second poll ends it.
  left -= Time().delta;
  return left <= kTimeTolerance;
}

}  // namespace sous
