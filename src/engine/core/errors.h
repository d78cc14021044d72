#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace sous {

/// Unwinds a cancelled task. It is no `std::exception`, so a handler for failures lets it pass.
struct Cancelled {};

/// The game cannot go on (a missing asset, no display): its text is shown and the program ends.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Starts the log line of every exception that was caught to let the game go on.
inline constexpr std::string_view kExceptionLogPrefix = "Exception: ";

/// Ignores a cancellation, keeps a `FatalError` for `RethrowFatalError` and logs anything else.
void ReportException(const std::exception_ptr& exception) noexcept;

/// Throws the first `FatalError` reported since the last call, if any.
void RethrowFatalError();

/// Runs game code on the engine's behalf, so that its failure cannot break the frame.
template <class Function>
void RunGuarded(Function&& function) noexcept {
  try {
    std::forward<Function>(function)();
  } catch (...) {
    ReportException(std::current_exception());
  }
}

}  // namespace sous
