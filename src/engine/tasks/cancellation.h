#pragma once

#include <memory>
#include <utility>

#include "engine/core/errors.h"

namespace sous {

/// A default token is never cancelled. A token may outlive its source.
class CancellationToken {
 public:
  CancellationToken() = default;

  bool IsCancelled() const { return cancelled && *cancelled; }
  void ThrowIfCancelled() const {
    if (IsCancelled()) throw Cancelled{};
  }

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<const bool> flag) : cancelled(std::move(flag)) {}

  std::shared_ptr<const bool> cancelled;
};

/// Destroying or replacing a source does not cancel its tokens.
class CancellationSource {
 public:
  void Cancel() { *cancelled = true; }
  bool IsCancelled() const { return *cancelled; }
  CancellationToken Token() const { return CancellationToken(cancelled); }

 private:
  std::shared_ptr<bool> cancelled = std::make_shared<bool>(false);
};

}  // namespace sous
