#pragma once

#include <concepts>
#include <coroutine>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/tasks/task_state.h"

namespace sous {

/// Watches a launched task. A default handle is of a task that is over.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(const std::shared_ptr<TaskState>& state) : state(state) {}

  bool IsRunning() const;
  /// The task is never resumed again.
  void Stop() const;

 private:
  std::weak_ptr<TaskState> state;
};

/// Work that spans frames. Calling a task function runs it at once up to its first wait. The
/// result must then be awaited or launched: dropping it ends the work.
///
/// A task is bound to the object it is a method of, and to every object it takes by reference.
/// When one of them is destroyed the task is never resumed, and its awaiter is cancelled. A task
/// that must survive an object takes a `Ref` to it. No other borrowed argument compiles, and nor
/// does a lambda that is a coroutine.
template <class T = void>
class [[nodiscard]] Task {
 public:
  explicit Task(std::shared_ptr<TaskResult<T>> state) : state(std::move(state)) {}
  Task(Task&&) noexcept = default;
  Task& operator=(Task other) noexcept {
    std::swap(state, other.state);
    return *this;
  }
  ~Task() {
    if (state) state->Abort();
  }

  /// Lets the task go on by itself for as long as `owner` lives.
  TaskHandle Detach(const Tracked& owner) && {
    const std::shared_ptr<TaskState> detached = std::move(state);
    owner.Bind(detached);
    return TaskHandle(detached);
  }

  bool await_ready() const { return state->IsOver(); }

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> awaiter) {
    awaiter.promise().State().SuspendUntilOver(*state);
  }

  T await_resume() {
    state->RethrowFailure();
    if constexpr (!std::is_void_v<T>) return std::move(state->value).value();
  }

 private:
  std::shared_ptr<TaskResult<T>> state;
};

/// Ends when all of the tasks, which run side by side, have ended; then throws the first failure.
/// Further failures are logged.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Launches work that must cross a scene load. It ends with the app at the latest.
TaskHandle LaunchInApp(Task<> task);

namespace detail {

template <class T>
class PromiseBase {
 public:
  PromiseBase() = default;
  PromiseBase(const PromiseBase&) = delete;
  PromiseBase& operator=(const PromiseBase&) = delete;
  ~PromiseBase() { state->End(); }

  std::suspend_never initial_suspend() const noexcept { return {}; }
  std::suspend_never final_suspend() const noexcept { return {}; }
  void unhandled_exception() { state->Fail(std::current_exception()); }
  TaskState& State() const { return *state; }

 protected:
  std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
};

template <class T>
struct ReturningPromise : PromiseBase<T> {
  void return_value(T value) { this->state->value.emplace(std::move(value)); }
};

template <>
struct ReturningPromise<void> : PromiseBase<void> {
  void return_void() const {}
};

template <class T>
class Promise : public ReturningPromise<T> {
 public:
  template <class... Args>
  explicit Promise(const Args&... args) {
    (BindTo(args), ...);
  }

  Task<T> get_return_object() {
    this->state->Begin(std::coroutine_handle<Promise>::from_promise(*this));
    return Task<T>(this->state);
  }

 private:
  template <class Arg>
  void BindTo(const Arg& arg) {
    if constexpr (std::derived_from<Arg, Tracked>) arg.Bind(this->state);
  }
};

template <class Arg>
concept SurvivesWaits =
    std::derived_from<std::remove_cvref_t<Arg>, Tracked> ||
    !(std::is_reference_v<Arg> || std::is_pointer_v<Arg> || std::ranges::borrowed_range<Arg>);

}  // namespace detail
}  // namespace sous

template <class T, class... Args>
struct std::coroutine_traits<sous::Task<T>, Args...> {
  static_assert((sous::detail::SurvivesWaits<Args> && ...),
                "A task takes its arguments by value; only a Tracked may be `this` or a reference");
  using promise_type = sous::detail::Promise<T>;
};
