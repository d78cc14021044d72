#include "engine/tasks/task_state.h"

#include <utility>

#include "engine/core/errors.h"
#include "engine/tasks/scheduler.h"
#include "engine/tasks/waits.h"

namespace sous {

TaskState::~TaskState() {
  if (failure) ReportException(failure);
}

void TaskState::Abort() {
  aborted = true;
  if (status != Status::Waiting) return;

  const auto self = shared_from_this();
  End();
  Fail(std::make_exception_ptr(Cancelled{}));
  frame.destroy();
  if (const auto waiting = awaiter.lock()) Scheduler::Current().ResumeSoon(waiting);
}

void TaskState::Resume(std::shared_ptr<TaskState> task) {
  // A loop, so that a long chain of tasks ending together needs no stack.
  while (task && task->status == Status::Waiting && !task->aborted) {
    task->status = Status::Executing;
    task->frame.resume();
    task = task->IsOver() ? task->awaiter.lock() : nullptr;
  }
}

bool TaskState::Poll(Wait& wait) {
  // The frame counts as executing, since a condition may abort the task that it belongs to.
  status = Status::Executing;
  const bool over = wait.Poll();
  Suspend();
  return over;
}

void TaskState::Suspend() {
  status = Status::Waiting;
  if (aborted) Scheduler::Current().AbortSoon(shared_from_this());
}

void TaskState::SuspendUntilOver(TaskState& other) {
  other.awaiter = weak_from_this();
  Suspend();
}

void TaskState::Fail(std::exception_ptr exception) { failure = std::move(exception); }

void TaskState::RethrowFailure() {
  if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}

}  // namespace sous
