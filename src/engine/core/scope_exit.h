#pragma once

#include <utility>

#include "engine/core/errors.h"

namespace sous {

/// Runs a function when the scope is left in any way, also when a waiting task is destroyed.
template <class Function>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Function function) : function(std::move(function)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { RunGuarded(function); }

 private:
  Function function;
};

}  // namespace sous
