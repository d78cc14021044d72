/*
 * Implements the handle that watches a task without owning it, and the helpers that join tasks or
 * launch them for the app's lifetime.
 */
#include "engine/tasks/task.h"

#include <exception>

#include "engine/core/errors.h"
#include "engine/tasks/scheduler.h"

namespace sous {

bool TaskHandle::IsRunning() const {
  const auto task = state.lock();
  return task && !task->IsOver();
}

void TaskHandle::Stop() const {
  if (const auto task = state.lock()) task->Abort();
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr firstFailure;
  for (Task<>& task : tasks) {
    try {
      // The tasks already run, so awaiting them in turn delays none. If the second and third fail,
      // the second's exception is rethrown and the third's reported.
      co_await task;
    } catch (...) {
      if (firstFailure) {
        ReportException(std::current_exception());
      } else {
        firstFailure = std::current_exception();
      }
    }
  }
  if (firstFailure) std::rethrow_exception(firstFailure);
}

TaskHandle LaunchInApp(Task<> task) { return std::move(task).Detach(Scheduler::Current()); }

}  // namespace sous
