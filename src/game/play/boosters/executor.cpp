/*
 * Admits a run by swapping a flag, which a scope guard clears at the end.
 */
#include "game/play/boosters/executor.h"

#include <utility>

namespace sous {

Task<> Executor::Run(std::function<Task<>()> steps) {
  if (std::exchange(isExecuting, true)) co_return;
  const ScopeExit release([this] { isExecuting = false; });
  co_await steps();
}

}  // namespace sous
