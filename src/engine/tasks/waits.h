#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace sous {

/// Something a task can `co_await`. The scheduler asks it once a frame, from the frame after the
/// one it was made in, whether it is over. A cancelled token ends it by throwing `Cancelled`.
class Wait {
 public:
  explicit Wait(CancellationToken token) : token(std::move(token)) {}
  Wait(const Wait&) = delete;
  Wait& operator=(const Wait&) = delete;
  virtual ~Wait() = default;

  /// Whether the task should be resumed now.
  bool Poll() noexcept;

  bool await_ready() { return token.IsCancelled() || IsOverAtOnce(); }

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) {
    waiter.promise().State().Suspend();
    Enqueue(waiter.promise().State());
  }

  void await_resume();

 protected:
  virtual bool IsOver() { return true; }
  virtual bool IsOverAtOnce() { return false; }
  virtual void OnCancelled() {}
  virtual void Enqueue(TaskState& task);

 private:
  CancellationToken token;
  std::exception_ptr failure;
};

class [[nodiscard]] NextFrame : public Wait {
 public:
  explicit NextFrame(CancellationToken token = {}) : Wait(std::move(token)) {}
};

/// Resumes after this frame's layout; when made at that very point, after the next frame's.
class [[nodiscard]] EndOfFrame : public Wait {
 public:
  explicit EndOfFrame(CancellationToken token = {}) : Wait(std::move(token)) {}

 private:
  void Enqueue(TaskState& task) override;
};

/// Waits in scaled game time, for one frame at least.
class [[nodiscard]] Seconds : public Wait {
 public:
  explicit Seconds(float seconds, CancellationToken token = {})
      : Wait(std::move(token)), left(seconds) {}

 private:
  bool IsOver() override;

  double left;
};

/// Tests the condition at once, then in every frame.
class [[nodiscard]] Until : public Wait {
 public:
  explicit Until(std::function<bool()> condition, CancellationToken token = {})
      : Wait(std::move(token)), condition(std::move(condition)) {}

 private:
  bool IsOver() override { return condition(); }
  bool IsOverAtOnce() override { return condition(); }

  std::function<bool()> condition;
};

}  // namespace sous
