#pragma once

#include <vector>

#include "engine/scene/singleton.h"
#include "game/play/boosters/booster_executor_base.h"

namespace sous {

/// Finds the executor of a booster and starts its run beside the caller.
class BoosterExecuteHandler : public SceneSingleton<BoosterExecuteHandler> {
 public:
  static void StartBooster(BoosterType type, bool isFree);
  static void StartAutoBooster(BoosterType type, bool isFree);

  /// Empty when there is none of that type, or when it is no `T`.
  template <class T>
  static Ref<T> GetBoosterExecutor(BoosterType type) {
    const auto executors = ExecutorsOf(type);
    return executors.empty() ? nullptr : executors.front().As<T>();
  }

  std::vector<Ref<BoosterExecutorBase>> lstBooster;

 private:
  static std::vector<Ref<BoosterExecutorBase>> ExecutorsOf(BoosterType type);
};

}  // namespace sous
