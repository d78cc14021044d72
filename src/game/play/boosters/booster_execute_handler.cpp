/*
 * Starts the run of every listed executor whose type matches; a type with none starts nothing.
 */
#include "game/play/boosters/booster_execute_handler.h"

namespace sous {

void BoosterExecuteHandler::StartBooster(BoosterType type, bool isFree) {
  for (const auto& executor : ExecutorsOf(type)) executor->Launch(executor->ExecuteBooster(isFree));
}

void BoosterExecuteHandler::StartAutoBooster(BoosterType type, bool isFree) {
  for (const auto& executor : ExecutorsOf(type)) {
    executor->Launch(executor->ExecuteAutoBooster(isFree));
  }
}

std::vector<Ref<BoosterExecutorBase>> BoosterExecuteHandler::ExecutorsOf(BoosterType type) {
  // A copy, because the filter below erases from it and the registered list has to stay whole.
  std::vector<Ref<BoosterExecutorBase>> executors = Instance()->lstBooster;
  std::erase_if(executors, [type](const auto& each) { return each->BoosterType() != type; });
  return executors;
}

}  // namespace sous
