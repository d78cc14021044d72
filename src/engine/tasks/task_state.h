#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>

#include "engine/core/tracked.h"

namespace sous {

class Wait;

/// What a coroutine frame, its `Task` and the scheduler share. It outlives the frame, so nobody
/// but the state itself ever holds a coroutine handle.
class TaskState : public Dependent, public std::enable_shared_from_this<TaskState> {
 public:
  /// Reports a failure that nobody awaited.
  ~TaskState() override;

  /// Destroys the frame without resuming it, and cancels whoever awaits it. A frame that is
  /// executing right now runs on to its next wait and is destroyed later in the same frame.
  void Abort() override;

  /// Runs a waiting task, then each awaiter that its end sets free.
  static void Resume(std::shared_ptr<TaskState> task);

  /// Whether `wait`, which lies in the waiting frame, is over.
  bool Poll(Wait& wait);

  bool IsOver() const { return status == Status::Over; }

  void Begin(std::coroutine_handle<> coroutine) { frame = coroutine; }
  void Suspend();
  void SuspendUntilOver(TaskState& other);
  void Fail(std::exception_ptr exception);
  void End() { status = Status::Over; }
  /// Throws what ended the task, if anything did.
  void RethrowFailure();

 private:
  enum class Status { Executing, Waiting, Over };

  std::coroutine_handle<> frame;
  Status status = Status::Executing;
  bool aborted = false;
  std::exception_ptr failure;
  std::weak_ptr<TaskState> awaiter;
};

template <class T>
struct TaskResult : TaskState {
  std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskState {};

}  // namespace sous
