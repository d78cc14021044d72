/*
 * Rethrows a caught exception to sort it by type, and parks a fatal one in the app's state until
 * `RethrowFatalError` takes it out.
 */
#include "engine/core/errors.h"

#include "engine/core/app_state.h"
#include "engine/core/log.h"

namespace sous {
namespace {

struct PendingFatalError {
  std::exception_ptr first;
};

}  // namespace

void ReportException(const std::exception_ptr& exception) noexcept {
  try {
    std::rethrow_exception(exception);
  } catch (const Cancelled&) {
    return;
  } catch (const FatalError&) {
    // A `FatalError` is a `std::exception` too, so this handler must come before the general one.
    auto& pending = AppState<PendingFatalError>();
    if (!pending.first) pending.first = exception;
  } catch (const std::exception& error) {
    LogError("{}{}", kExceptionLogPrefix, error.what());
  } catch (...) {
    LogError("{}unknown", kExceptionLogPrefix);
  }
}

void RethrowFatalError() {
  // Emptying the slot before the throw leaves room for a later fatal error.
  if (const auto error = std::exchange(AppState<PendingFatalError>().first, nullptr)) {
    std::rethrow_exception(error);
  }
}

}  // namespace sous
